// The world calls callbacks many times a tick, so a call must stay off the heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "gameplay/gameplay.h"

namespace {
std::size_t allocations = 0;
}  // namespace

// Out of line, or the compiler sees `new` paired with `free`.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace vorn {
namespace {

TEST(CallbackCall, AllocatesNothing) {
  Registry registry;
  const std::size_t atStart = allocations;
  gameplay::RegisterGameplay(registry);
  const std::size_t registered = allocations;

  const auto applicable = registry.call("F3107_IsPotionApplicable", 6);
  const auto neighbor = registry.call("NeighborBlock", 1, 2, 3, 0);
  const auto unknown = registry.call("F9999_IsPotionApplicable", 6);
  const auto misfit = registry.call("F3107_IsPotionApplicable", "a text that is too long for a short string");
  const std::size_t called = allocations;

  EXPECT_GT(registered, atStart);
  EXPECT_EQ(called, registered);
  EXPECT_TRUE(applicable && neighbor);
  EXPECT_FALSE(unknown || misfit);
}

}  // namespace
}  // namespace vorn
