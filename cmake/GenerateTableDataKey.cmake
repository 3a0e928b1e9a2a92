# Writes TableDataKey_C: one text constant per key of a localization table.
#   cmake -DTABLE=<DB_LocalizeDataGroup.json> -DOUTPUT=<TableDataKey_C.h> -P GenerateTableDataKey.cmake
# Every key must be usable in a C++ name; a key given twice or a key that is
# not is an error naming the file and the key.
cmake_minimum_required(VERSION 3.19)
get_filename_component(tableName "${TABLE}" NAME)
file(READ "${TABLE}" json)
string(JSON count ERROR_VARIABLE error LENGTH "${json}" keyArr)
if(error)
  message(FATAL_ERROR "${TABLE}: no key list (\"keyArr\"): ${error}")
endif()
set(constants "")
set(listed "")
set(seen "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key ERROR_VARIABLE error GET "${json}" keyArr ${i})
    if(error)
      message(FATAL_ERROR "${TABLE}: keyArr[${i}]: ${error}")
    endif()
    if(NOT key MATCHES "^[A-Za-z0-9_]+$")
      message(FATAL_ERROR "${TABLE}: keyArr[${i}]: the key \"${key}\" is not made of letters, digits and '_' only, so it cannot name a constant")
    endif()
    if(key IN_LIST seen)
      message(FATAL_ERROR "${TABLE}: keyArr[${i}]: the key \"${key}\" is listed twice")
    endif()
    list(APPEND seen "${key}")
    string(APPEND constants "    static constexpr std::string_view Localize_${key} = \"${key}\";\n")
    string(APPEND listed "        Localize_${key},\n")
  endforeach()
endif()
set(text "// Generated from assets/data/${tableName} by cmake/GenerateTableDataKey.cmake: do not edit.
#pragma once
#include <array>
#include <string_view>

// One constant per key of the localization table, holding the key.
class TableDataKey_C {
public:
${constants}
    // Every key, in the table's order.
    static constexpr std::array<std::string_view, ${count}> Keys = {
${listed}    };
};
")
file(WRITE "${OUTPUT}" "${text}")
