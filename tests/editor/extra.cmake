# The built tessaly driven under Xvfb with xdotool: one CTest test per scenario of
# x11/scenarios.py, each on its own X server. Screenshots land in tessaly-screens/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(X11 REQUIRED)
set(_x11 ${CMAKE_CURRENT_SOURCE_DIR}/editor/x11)
add_executable(close_window ${_x11}/close_window.cpp)
target_link_libraries(close_window PRIVATE X11::X11)
set_target_properties(close_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_x11}/scenarios.py)
execute_process(COMMAND ${Python3_EXECUTABLE} ${_x11}/scenarios.py --list
                OUTPUT_VARIABLE _scenarios OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
foreach(_scenario ${_scenarios})
  add_test(NAME tessaly_${_scenario}
           COMMAND ${Python3_EXECUTABLE} ${_x11}/scenarios.py ${_scenario} $<TARGET_FILE:tessaly>
                   $<TARGET_FILE:close_window> ${CMAKE_BINARY_DIR}/tessaly-screens)
  set_tests_properties(tessaly_${_scenario} PROPERTIES TIMEOUT 120)
endforeach()
