// Passwords, which the stand-in keeps only as salted hashes.
#pragma once

#include <string>
#include <string_view>

namespace vorn::standin {

std::string HashPassword(std::string_view password);  // empty when it can't be made
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace vorn::standin
