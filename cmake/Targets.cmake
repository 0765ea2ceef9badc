# How a folder becomes a target. Sources are found by glob: adding one edits no list.

set(KQ_STANDARD_HEADERS
    <algorithm> <any> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
    <source_location> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# A target that only holds precompiled headers for others to reuse.
function(kq_add_precompiled_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

kq_add_precompiled_headers(kq_standard_headers ${KQ_STANDARD_HEADERS})

# The source that enters the texts of every *Messages.h below `folder` into the message catalogue.
function(kq_catalogue_source name folder result)
  file(GLOB_RECURSE catalogues CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${folder}/*Messages.h)
  list(TRANSFORM catalogues REPLACE "(.+)" "#include \"\\1\"\n")
  string(JOIN "" includes ${catalogues})
  set(source ${PROJECT_BINARY_DIR}/generated/${name}_catalogue.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#define HBX_REGISTER_MESSAGES\n${includes}")
  set(${result} ${source} PARENT_SCOPE)
endfunction()

# A shared library of all sources below `folder`. USES are our libraries; PRIVATE are those only its sources see.
function(kq_add_library name folder)
  cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  kq_catalogue_source(${name} ${folder} catalogue)
  add_library(${name} SHARED ${sources} ${catalogue})
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM kq_standard_headers)
endfunction()
