include(GoogleTest)

# tesmira_unit_test(NAME SOURCES... LIBS libs...): a GoogleTest program labelled "unit".
# TESMIRA_TEST_DATA points at tests/data for tests that read committed reference files.
function(tesmira_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TESMIRA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  if(CMAKE_CROSSCOMPILING)
    # Built for Windows and run by wine: one start per program, not one per test.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS unit)
  else()
    gtest_discover_tests(${name} PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# tesmira_ui_test(NAME SOURCES... LIBS libs... [LABELS labels...]): a GoogleTest program with a
# QApplication on the offscreen platform and a temporary HOME (tests/support/qt_test_main.cpp),
# labelled "ui" unless LABELS says otherwise.
function(tesmira_ui_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS ui)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tesmira_qt_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TESMIRA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} PROPERTIES LABELS "${T_LABELS}" DISCOVERY_TIMEOUT 60)
endfunction()

# tesmira_system_test(NAME SOURCES... LIBS libs... PARTS options...): a GoogleTest program with a
# QApplication (as tesmira_ui_test), run as one test under scripts/desktop-parts with PARTS
# (--display, --compositor, --tray, --audio, --logind), labelled "system". --logind needs no
# argument here: the stand-in from tests/support is used.
function(tesmira_system_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PARTS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tesmira_system_support tesmira_qt_test_main
    GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TESMIRA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  set(parts "")
  foreach(part ${T_PARTS})
    list(APPEND parts ${part})
    if(part STREQUAL "--logind")
      list(APPEND parts $<TARGET_FILE:tesmira-stand-in-logind>)
    endif()
  endforeach()
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-parts ${parts} -- $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS system TIMEOUT 300)
endfunction()
