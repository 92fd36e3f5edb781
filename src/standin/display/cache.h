// Keeps what is dear to make, within a budget.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/lookup.h"

namespace vorn::standin {

// The bytes of whatever tells one cached thing from another.
class CacheKey {
 public:
  template <class... Parts>
  CacheKey& reset(const Parts&... parts) {
    bytes_.clear();
    return add(parts...);
  }

  template <class... Parts>
  CacheKey& add(const Parts&... parts) {
    (append(parts), ...);
    return *this;
  }

  std::string_view bytes() const { return bytes_; }

 private:
  template <class Part>
  void append(const Part& part) {
    if constexpr (std::is_convertible_v<Part, std::string_view>) {
      append(part.size());
      bytes_ += part;
    } else if constexpr (std::is_pointer_v<Part>) {
      append(reinterpret_cast<std::uintptr_t>(part));
    } else {
      static_assert(std::is_arithmetic_v<Part> || std::has_unique_object_representations_v<Part>);
      bytes_.append(reinterpret_cast<const char*>(&part), sizeof(Part));
    }
  }

  std::string bytes_;
};

// Holds two generations. When the young one has spent the budget it becomes the old one, and whatever was
// not asked for in all that time is dropped. A value is valid until the next `find` or `put`.
template <class Value>
class Cache {
 public:
  explicit Cache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  const Value* find(const CacheKey& key) {
    if (const Entry* entry = FindIn(young_, key.bytes())) return &entry->value;
    const auto old = old_.find(key.bytes());
    if (old == old_.end()) return nullptr;
    Entry entry = std::move(old_.extract(old).mapped());
    return &put(key, std::move(entry.value), entry.bytes);
  }

  const Value& put(const CacheKey& key, Value value, std::size_t bytes) {
    if (spent_ > budget_) {
      old_ = std::exchange(young_, {});
      spent_ = 0;
    }
    spent_ += bytes + key.bytes().size() + kEntryBytes;
    return young_.emplace(key.bytes(), Entry{std::move(value), bytes}).first->second.value;
  }

 private:
  static constexpr std::size_t kEntryBytes = 512;  // roughly what a library spends on any object

  struct Entry {
    Value value;
    std::size_t bytes;
  };

  std::size_t budget_;
  std::size_t spent_ = 0;
  NameMap<Entry> young_, old_;
};

}  // namespace vorn::standin
