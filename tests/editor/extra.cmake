# The built tessaly driven under Xvfb with xdotool: one CTest test per scenario of
# x11/scenarios.py, each on its own X server. Screenshots land in tessaly-screens/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(X11 REQUIRED)
set(_x11 ${CMAKE_CURRENT_SOURCE_DIR}/editor/x11)
# The helpers sit side by side: the scenarios find the others beside close_window.
foreach(_helper close_window offer_clipboard read_clipboard)
  add_executable(${_helper} ${_x11}/${_helper}.cpp)
  target_link_libraries(${_helper} PRIVATE X11::X11)
  set_target_properties(${_helper} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_x11}/scenarios.py)
execute_process(COMMAND ${Python3_EXECUTABLE} ${_x11}/scenarios.py --list
                OUTPUT_VARIABLE _scenarios OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
foreach(_scenario ${_scenarios})
  add_test(NAME tessaly_${_scenario}
           COMMAND ${Python3_EXECUTABLE} ${_x11}/scenarios.py ${_scenario} $<TARGET_FILE:tessaly>
                   $<TARGET_FILE:close_window> ${CMAKE_BINARY_DIR}/tessaly-screens)
  # The waits of a scenario poll with their own deadlines; this only ends one that hangs.
  set_tests_properties(tessaly_${_scenario} PROPERTIES TIMEOUT 900)
endforeach()
