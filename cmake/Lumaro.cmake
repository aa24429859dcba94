# Shared build helpers: warnings for our own code and source globbing per folder, so that
# adding a file to a folder needs no edit of the build files.

function(lumaro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Collects the .cpp and .h files of the given folders (relative to the source root).
function(lumaro_collect out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${dir}/*.cpp
      ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library needs one source even while its folders are still empty.
function(lumaro_nonempty var name)
  set(files ${${var}})
  list(FILTER files INCLUDE REGEX "\\.cpp$")
  if(NOT files)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(${var} ${${var}} ${stub} PARENT_SCOPE)
  endif()
endfunction()
