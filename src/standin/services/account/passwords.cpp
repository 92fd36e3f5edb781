#include "standin/services/account/passwords.h"

#include <sodium.h>

namespace vorn::standin {
namespace {

// A few milliseconds, since the hash is made between two frames. A real server would spend far more.
constexpr unsigned long long kPasses = 2;
constexpr std::size_t kMemoryBytes = 2 << 20;

}  // namespace

std::string HashPassword(std::string_view password) {
  const std::string text(password);
  char hash[crypto_pwhash_STRBYTES];
  if (sodium_init() < 0 || crypto_pwhash_str(hash, text.c_str(), text.size(), kPasses, kMemoryBytes) != 0)
    return {};
  return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  const std::string text(password);
  return !hash.empty() && sodium_init() >= 0 &&
         crypto_pwhash_str_verify(hash.c_str(), text.c_str(), text.size()) == 0;
}

}  // namespace vorn::standin
