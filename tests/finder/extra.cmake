# The finder tests build their dictionaries with the builder.
add_dependencies(test_${name} mkdic)
