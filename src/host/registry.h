// How a host reaches Vorn: frame handlers and callbacks, by name.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "host/event_id.h"
#include "host/lookup.h"

namespace vorn {

class Actor;
class LayoutFrame;
class Mob;
class Player;
class World;
struct BuffDef;

enum class MouseButton { Left = 0x01, Right = 0x02 };

struct Mouse {
  MouseButton button = MouseButton::Left;  // the one pressed or released
  bool leftHeld = false;
  bool rightHeld = false;
  bool shift = false;
  double wheel = 0;  // notches, positive towards the end of a list
};

// Everything that the host knows when it runs a handler. The handler names the parts it wants as its
// parameters: optionally `Frame* self`, then optionally one of `double` (elapsed or held seconds),
// `EventId` and `Mouse`.
struct HandlerContext {
  LayoutFrame* self = nullptr;
  double seconds = 0;
  EventId event{};
  Mouse mouse{};
};

struct Handler {
  enum class Argument { None, Seconds, Event, Mouse };

  void (*run)(const HandlerContext&) = nullptr;
  Argument argument = Argument::None;  // lets a host refuse a binding that can't supply it
};

// An argument or the result of a callback.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string_view, Player*, World*,
                           Actor*, Mob*, const BuffDef*, std::array<int, 3>>;

struct Callback {
  // Arguments left out at the end count as zero, false or empty; host objects can't be left out. Answers
  // nothing, and doesn't run, when the arguments don't fit.
  std::function<std::optional<Value>(std::span<const Value>)> run;
  std::vector<Value> parameters;  // an empty value of each parameter's type
};

template <class T>
Value ToValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string_view(value);
  } else {
    return value;
  }
}

namespace detail {

// How a callback's parameter of type T travels in a `Value`. Host objects are taken by reference. A whole
// number fits only where T can hold it.
template <class T>
struct Parameter {
  using Stored = std::conditional_t<std::is_same_v<T, bool> || !(std::is_integral_v<T> || std::is_enum_v<T>),
                                    T, std::int64_t>;
  static bool Fits(const Value* value) {
    if (!value) return true;
    const Stored* stored = std::get_if<Stored>(value);
    if constexpr (std::is_enum_v<T>) {
      return stored && std::in_range<std::underlying_type_t<T>>(*stored);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      return stored && std::in_range<T>(*stored);
    } else {
      return stored != nullptr;
    }
  }
  static T From(const Value* value) { return value ? static_cast<T>(*std::get_if<Stored>(value)) : T{}; }
};

// A parameter type of a callback's own may take fewer values than its `Stored` type holds, and is made from
// one: `Admits` says which. An argument that is left out stands for an empty `Stored`, and must be admitted
// too.
template <class T>
concept Narrowed = requires(const typename T::Stored& stored) {
  { T::Admits(stored) } -> std::same_as<bool>;
  T(stored);
};

template <Narrowed T>
struct Parameter<T> {
  using Stored = typename T::Stored;
  static bool Fits(const Value* value) {
    const Stored* stored = value ? std::get_if<Stored>(value) : nullptr;
    return value ? stored && T::Admits(*stored) : T::Admits(Stored{});
  }
  static T From(const Value* value) { return T(value ? *std::get_if<Stored>(value) : Stored{}); }
};

// A host object may also be passed as one of a class derived from T, such as a `Mob*` for an `Actor&`.
template <class T>
struct Parameter<T&> {
  using Stored = T*;
  static T* Held(const Value* value) {
    if (!value) return nullptr;
    return std::visit(
        [](const auto& held) -> T* {
          if constexpr (std::is_convertible_v<decltype(held), T*>) {
            return held;
          } else {
            return nullptr;
          }
        },
        *value);
  }
  static bool Fits(const Value* value) { return Held(value) != nullptr; }
  static T& From(const Value* value) { return *Held(value); }
};

template <class Function, class Result, class... Args, std::size_t... I>
Callback MakeCallback(Function function, std::index_sequence<I...>) {
  auto run = [function](std::span<const Value> values) -> std::optional<Value> {
    [[maybe_unused]] auto at = [&](std::size_t i) { return i < values.size() ? &values[i] : nullptr; };
    if (values.size() > sizeof...(Args) || !(Parameter<Args>::Fits(at(I)) && ...)) return std::nullopt;
    if constexpr (std::is_void_v<Result>) {
      function(Parameter<Args>::From(at(I))...);
      return Value{};
    } else {
      return ToValue(function(Parameter<Args>::From(at(I))...));
    }
  };
  return {run, {Value{typename Parameter<Args>::Stored{}}...}};
}

template <class Function, class Result, class... Args>
Callback MakeCallback(Function function, std::function<Result(Args...)>* /*signature*/) {
  return MakeCallback<Function, Result, Args...>(function, std::index_sequence_for<Args...>{});
}

// One overload for each shape that a handler may have.
// clang-format off
inline void Run(void (*f)(), const HandlerContext&) { f(); }
inline void Run(void (*f)(double), const HandlerContext& c) { f(c.seconds); }
inline void Run(void (*f)(EventId), const HandlerContext& c) { f(c.event); }
inline void Run(void (*f)(Mouse), const HandlerContext& c) { f(c.mouse); }
inline void Run(void (*f)(LayoutFrame*), const HandlerContext& c) { f(c.self); }
inline void Run(void (*f)(LayoutFrame*, double), const HandlerContext& c) { f(c.self, c.seconds); }
inline void Run(void (*f)(LayoutFrame*, EventId), const HandlerContext& c) { f(c.self, c.event); }
inline void Run(void (*f)(LayoutFrame*, Mouse), const HandlerContext& c) { f(c.self, c.mouse); }
// clang-format on

template <class... Args>
constexpr Handler::Argument ArgumentOf(void (*)(Args...)) {
  if ((std::is_same_v<Args, double> || ...)) return Handler::Argument::Seconds;
  if ((std::is_same_v<Args, EventId> || ...)) return Handler::Argument::Event;
  if ((std::is_same_v<Args, Mouse> || ...)) return Handler::Argument::Mouse;
  return Handler::Argument::None;
}

}  // namespace detail

class Registry {
 public:
  template <auto Function>
  void bind(std::string_view name) {
    add(name, Handler{[](const HandlerContext& context) { detail::Run(Function, context); },
                      detail::ArgumentOf(Function)});
  }

  // A handler that a layout names but that has nothing to do.
  void bindNothing(std::string_view name) {
    add(name, Handler{[](const HandlerContext&) {}});
  }

  // Takes a function or a lambda.
  template <class Function>
  void expose(std::string_view name, Function function) {
    using Signature = decltype(std::function{function});
    add(name, detail::MakeCallback(function, static_cast<Signature*>(nullptr)));
  }

  const Handler* findHandler(std::string_view name) const;
  const Callback* findCallback(std::string_view name) const;

  // Answers nothing when there is no such callback, or when the arguments don't fit it.
  std::optional<Value> callWith(std::string_view name, std::span<const Value> arguments) const;

  template <class... Args>
  std::optional<Value> call(std::string_view name, const Args&... arguments) const {
    return callWith(name, std::array<Value, sizeof...(Args)>{ToValue(arguments)...});
  }

  std::vector<std::string_view> handlerNames() const;  // sorted
  std::vector<std::string_view> callbackNames() const;
  // Names that were registered a second time, which is a fault. The first registration stands.
  const std::vector<std::string>& duplicates() const { return duplicates_; }

 private:
  void add(std::string_view name, Handler handler);
  void add(std::string_view name, Callback callback);

  NameMap<Handler> handlers_;
  NameMap<Callback> callbacks_;
  std::vector<std::string> duplicates_;
};

// Register a frame handler, or a callback, under the function's own name.
#define VORN_BIND(registry, function) (registry).bind<function>(#function)
// Register, under that name, a frame handler that has nothing to do, so that the binding says so.
#define VORN_BIND_NOTHING(registry, name) (registry).bindNothing(#name)
#define VORN_EXPOSE(registry, function) (registry).expose(#function, function)

}  // namespace vorn
