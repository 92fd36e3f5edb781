// A running game for a benchmark to measure.
#pragma once

#include <benchmark/benchmark.h>

#include "app/script.h"

namespace vorn {

class BenchGame : public app::Game {
 public:
  // Plays the script, which brings the game to the screen in question.
  BenchGame(benchmark::State& state, std::string_view script) : Game({}) {
    const app::ScriptResult result = app::RunScript(*this, script);
    if (result.status != app::ExitStatus::Held) state.SkipWithError(result.message.c_str());
    machine().calls().setRecording(false);
  }
};

}  // namespace vorn
