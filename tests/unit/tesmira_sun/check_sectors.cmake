# cmake -DTOOL=path/to/tesmira-sun -P check_sectors.cmake
set(place --lat 55.75 --lon 37.5833 --utc-offset 3 --date 2024-06-21)

# Dosha periods: the boundaries 1|2 and 4|5 are sunrise and sunset, to the minute.
execute_process(COMMAND ${TOOL} ${place} --sectors variable --mode 2
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit ${rc}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(GET lines 0 header)
list(GET lines 1 row)
if(NOT header STREQUAL "date,status,sunrise,sunset,noon,midnight,p0,p1,p2,p3,p4,p5")
  message(FATAL_ERROR "header: ${header}")
endif()
string(REPLACE "," ";" cols "${row}")
list(LENGTH cols n)
if(NOT n EQUAL 12)
  message(FATAL_ERROR "columns: ${row}")
endif()
list(GET cols 2 sunrise)
list(GET cols 3 sunset)
string(SUBSTRING "${sunrise}" 0 5 sunrise)
string(SUBSTRING "${sunset}" 0 5 sunset)
list(GET cols 7 p1)
list(GET cols 8 p2)
list(GET cols 10 p4)
list(GET cols 11 p5)
if(NOT p1 MATCHES "-${sunrise}$" OR NOT p2 MATCHES "^${sunrise}-"
   OR NOT p4 MATCHES "-${sunset}$" OR NOT p5 MATCHES "^${sunset}-")
  message(FATAL_ERROR "sunrise ${sunrise} sunset ${sunset} periods: ${row}")
endif()

# Twelve double-hours in the other modes; constant ones last two hours.
execute_process(COMMAND ${TOOL} ${place} --sectors constant --mode 1
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES ",s11\n" OR NOT out MATCHES ",11:31-13:31,")
  message(FATAL_ERROR "constant: ${out}")
endif()

# Bad values: one line on stderr, exit status 2.
foreach(bad "--sectors;hourly" "--mode;3")
  execute_process(COMMAND ${TOOL} ${place} ${bad}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^tesmira-sun: [^\n]+\n$")
    message(FATAL_ERROR "${bad}: exit ${rc}, stderr '${err}'")
  endif()
endforeach()
