# The dependency rule of the README: a folder includes only folders of a lower layer (and itself).
# Folders of one layer are independent of each other. Run with -DROOT=<source folder>.
set(layers
  "base"
  "astronomy"
  "engine"
  "face tasks settings desktop"
  "core resources"
  "platform"
  "windows/widgets"
  "windows/face windows/description windows/about windows/settings windows/tasks"
  "shell")

set(rank 0)
set(folders "")
foreach(layer ${layers})
  math(EXPR rank "${rank} + 1")
  string(REPLACE " " ";" members "${layer}")
  foreach(folder ${members})
    set(rank_${folder} ${rank})
    list(APPEND folders ${folder})
  endforeach()
endforeach()

# The folder a file or an include names: its first two parts under windows/, else its first.
function(folder_of path out)
  if(path MATCHES "^windows/([^/]+)/")
    set(${out} "windows/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(faults "")
foreach(folder ${folders})
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source ${sources})
    folder_of(${source} from)
    file(STRINGS ${ROOT}/${source} includes REGEX "^#include \"[^\"]+/[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      folder_of(${included} to)
      if(to STREQUAL from OR NOT DEFINED rank_${to})
        continue()
      endif()
      if(NOT rank_${to} LESS rank_${from})
        list(APPEND faults "${source} includes ${included}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" "\n  " text "${faults}")
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
