# The dictionary tests build their fixtures with the builder.
add_dependencies(test_${name} mkdic dicdump)

# An independent reader checks the files the builder writes.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME dict.format_check
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${name}/check_dic.py
                 --mkdic $<TARGET_FILE:mkdic>)
