# The dictionary tests build their fixtures with the builder.
add_dependencies(test_${name} mkdic)
