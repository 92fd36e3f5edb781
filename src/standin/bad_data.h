#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace vorn::standin {

// A layout, data file, profile or script that can't be used. The program reports it and exits with 2.
class BadData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  BadData(std::string_view file, int line, std::string_view what)
      : std::runtime_error(fmt::format("{}:{}: {}", file, line, what)) {}
};

}  // namespace vorn::standin
