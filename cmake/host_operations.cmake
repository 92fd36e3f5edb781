# Names every operation that the host interfaces declare, for the scripts' `answer` and `expect-call`.
# Sets host_operations_source.
file(GLOB host_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/host/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${host_headers})
set(host_operations)
foreach(header IN LISTS host_headers)
  file(READ ${header} text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "virtual([^;{}]|{})*=[ \n]*0[ \n]*;" declarations "${text}")
  foreach(declaration IN LISTS declarations)
    if(declaration MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \n]*\\(")
      list(APPEND host_operations "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES host_operations)
list(SORT host_operations)
list(JOIN host_operations "\",\n    \"" names)
set(host_operations_source ${PROJECT_BINARY_DIR}/generated/host_operations.cpp)
file(CONFIGURE OUTPUT ${host_operations_source} @ONLY CONTENT [=[
// Made from the host interfaces when the build is configured.
#include <algorithm>
#include <string_view>

#include "standin/call_log.h"

namespace vorn::standin {

bool IsHostOperation(std::string_view name) {
  static constexpr std::string_view kOperations[] = {
    "@names@",
  };
  return std::ranges::binary_search(kOperations, name);
}

}  // namespace vorn::standin
]=])
