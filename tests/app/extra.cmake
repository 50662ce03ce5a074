# Process-level tests of the built brantel: each runs it in a fresh folder through run_check.py.
string(REPEAT "d" 300 _long)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_check ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/app/run_check.py)
set(_brantel $<TARGET_FILE:brantel>)
set(_clean --unset SLBIN --unset SLLIB --unset SLTMP)

add_test(NAME brantel_help_pages_the_switch_help
         COMMAND ${_check} ${_clean} --status 0 --err "Usage: brantel" --no-err "Bad argument"
                 -- ${_brantel} -H)
add_test(NAME brantel_question_mark_pages_the_switch_help
         COMMAND ${_check} ${_clean} --status 0 --err "-? -H" -- ${_brantel} -?)
add_test(NAME brantel_long_help_switch_pages_the_switch_help_without_waiting
         COMMAND ${_check} ${_clean} --status 0 --err "Usage: brantel" --no-err "Press any key"
                 -- ${_brantel} --help)
# The help goes to the error stream: with only standard input and output at a terminal nobody
# sees a prompt, so the pager does not wait for a key.
add_test(NAME brantel_help_into_a_file_does_not_wait_for_a_key_at_a_terminal
         COMMAND ${_check} ${_clean} --terminal stdin,stdout --timeout 10 --status 0
                 --err "Usage: brantel" --no-err "Press any key" -- ${_brantel} --help)
# The help is what --help asks for: a help file that cannot be read is named and the run fails.
add_test(NAME brantel_missing_help_file_is_named_and_fails
         COMMAND ${_check} ${_clean} --set SLBIN={tmp} --set SLLIB=$<TARGET_FILE_DIR:brantel>
                 --status 255
                 --err "Help file {tmp}/zorvipro.hlp not shown: No such file or directory\\n"
                 -- ${_brantel} --help)
add_test(NAME brantel_bad_switch_shows_help_and_fails
         COMMAND ${_check} ${_clean} --status 1 --err "Usage: brantel"
                 --err "Bad argument: -R:20 (bad value)\\n" --no-err "No memory" -- ${_brantel} -R:20)
# A number followed by other characters is refused as a number out of range is, on the command
# line and in an option file (named with its line): name=switch.
set(_half_numbers
    "line_to_begin_with=-LB:3x" "byte_offset=-P:1O" "letters_alone=-LB:abc" "last_line=-LE:2x"
    "line_width=-R:7x" "last_character=-CE:3x" "blank_run=-ES:4x" "hexadecimal=-CB:$1Fg")
foreach(_case ${_half_numbers})
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${_case}")
  add_test(NAME brantel_number_followed_by_other_characters_is_refused_${CMAKE_MATCH_1}
           COMMAND ${_check} ${_clean} --status 1 --stdout ""
                   --err "Bad argument: ${CMAKE_MATCH_2} (bad value)\n" --no-err "Error: Invalid"
                   -- ${_brantel} -SE- ${CMAKE_MATCH_2})
endforeach()
add_test(NAME brantel_number_followed_by_other_characters_in_an_option_file_is_refused
         COMMAND ${_check} ${_clean} --file "n.opt=-SE-\n-LB:3x\n" --status 1 --stdout ""
                 --err "Bad argument: -LB:3x (bad value) in n.opt line 2\n" -- ${_brantel} @n.opt)
add_test(NAME brantel_missing_prefix_list_is_named
         COMMAND ${_check} ${_clean} --set SLLIB={tmp}/lib --mkdir lib --status 1
                 --err "Prefix list {tmp}/lib/prefde.pre not loaded: No such file or directory\\n"
                 --no-err "No memory" -- ${_brantel})
# A dictionary that is not loaded is named with the reason; nothing is translated, status 1.
add_test(NAME brantel_missing_base_dictionary_is_reported_and_nothing_is_translated
         COMMAND ${_check} ${_clean} --set SLLIB={tmp} --file "prefde.pre=zu\\n" --status 1
                 --err "Dictionary {tmp}/basedeen.dic Not Loaded: No such file or directory\\n"
                 --err "nothing was written" -- ${_brantel})
add_test(NAME brantel_corrupt_base_dictionary_is_reported_and_nothing_is_translated
         COMMAND ${_check} ${_clean} --set SLLIB={tmp} --file "prefde.pre=zu\\n"
                 --file "basedeen.dic=BR Dictionary 2.10 cut short\\n" --status 1
                 --err "Dictionary {tmp}/basedeen.dic Not Loaded: not a dictionary" -- ${_brantel})
# Every way a dictionary of the run can fail to load names the dictionary and the reason, and
# the run writes nothing: name=switch|files|message.
set(_dictionary_failures
    "empty_basedeen_dic=|basedeen.dic=|{tmp}/basedeen.dic Not Loaded: the file is empty"
    "truncated_baseen_dig=|baseen.dig=BR Dictionary 2.10|{tmp}/baseen.dig Not Loaded: not a dictionary"
    "folder_in_place_of_baseen_dig=|dir:baseen.dig|{tmp}/baseen.dig Not Loaded: Is a directory"
    "dictionary_folder_that_is_a_device=-D:/dev/null||/dev/null/basedeen.dic Not Loaded: Not a directory"
    "list_naming_missing_dictionaries=-CDEEN gone.dic|basedeen.dic=|{tmp}/gone.dic Not Loaded: No such file or directory"
    "list_with_an_empty_place=-C3EEN other.dic||other.dic Not Loaded: no dictionary at place 2 of the list before it"
    "list_with_two_empty_places=-C4EEN other.dic:1||other.dic Not Loaded: no dictionary at place 2 of the list before it")
foreach(_case ${_dictionary_failures})
  string(REGEX MATCH "^([^=]*)=([^|]*)\\|([^|]*)\\|(.*)$" _ "${_case}")
  set(_name ${CMAKE_MATCH_1})
  set(_switch ${CMAKE_MATCH_2})
  set(_files ${CMAKE_MATCH_3})
  set(_says ${CMAKE_MATCH_4})
  set(_setup --file "prefde.pre=zu\\n" --file "prefdeen.pre=zu\\n" --file "in.txt=He came.\\n")
  if(_files MATCHES "^dir:(.*)$")
    list(APPEND _setup --mkdir ${CMAKE_MATCH_1})
  elseif(_files)
    list(APPEND _setup --file "${_files}")
  endif()
  add_test(NAME brantel_${_name}_is_reported_and_nothing_is_written
           COMMAND ${_check} ${_clean} --set SLLIB={tmp} ${_setup} --status 1
                   --err "Dictionary ${_says}" --err "nothing was written\\n" --stdout ""
                   -- ${_brantel} -SE- in.txt ${_switch})
endforeach()
add_test(NAME brantel_slbin_names_the_program_folder
         COMMAND ${_check} ${_clean} --set SLBIN={tmp} --set SLLIB=$<TARGET_FILE_DIR:brantel>
                 --file "zorvipro.hlp=help from SLBIN\\n" --status 0 --err "help from SLBIN"
                 -- ${_brantel} -H)
add_test(NAME brantel_pipe_in_place_of_the_help_file_is_passed_over
         COMMAND ${_check} ${_clean} --set SLBIN={tmp} --set SLLIB=$<TARGET_FILE_DIR:brantel>
                 --fifo zorvipro.hlp --timeout 10 --status 255
                 --err "Help file {tmp}/zorvipro.hlp not shown: not a regular file\\n"
                 -- ${_brantel} -H)
add_test(NAME brantel_slbin_without_prefix_list_fails
         COMMAND ${_check} ${_clean} --set SLBIN={tmp} --status 1
                 --err "Prefix list {tmp}/prefde.pre not loaded" -- ${_brantel} -H)
add_test(NAME brantel_overlong_sllib_is_refused
         COMMAND ${_check} ${_clean} --set SLLIB=/${_long} --status 1
                 --err "Dictionary folder name too long (SLLIB)" -- ${_brantel})
add_test(NAME brantel_failed_project_stops_start_up
         COMMAND ${_check} ${_clean} --file "bad.pro=not a project" --status 1
                 --err "Project bad.pro not loaded" --no-err "Bad argument" -- ${_brantel} bad.pro)
add_test(NAME brantel_overlong_command_line_is_refused
         COMMAND ${_check} ${_clean} --status 1 --err "Command line too long"
                 -- ${_brantel} ${_long} ${_long})
# A pipe in place of a data file that start-up reads is refused by name; start-up never waits on it.
foreach(_data basedeen.dic baseen.dig words.not changes.cha)
  if(_data MATCHES "\\.di[cg]$")
    set(_says "Dictionary {tmp}/lib/${_data} Not Loaded: not a regular file")
  else()
    set(_says "Word list {tmp}/lib/${_data} not loaded: not a regular file")
  endif()
  add_test(NAME brantel_pipe_in_place_of_${_data}_is_refused
           COMMAND ${_check} ${_clean} --set SLLIB={tmp}/lib --mkdir lib --file "lib/prefde.pre=zu\\n"
                   --fifo lib/${_data} --status 1 --err ${_says} -- ${_brantel})
endforeach()
add_test(NAME brantel_everyday_streams_are_not_refused
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/everyday_streams.sh ${_brantel})
