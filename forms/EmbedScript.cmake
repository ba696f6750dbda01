# Writes OUTPUT: every FOLDER/*.txt as a byte array and FUNCTION(), which registers them.
file(GLOB resources ${FOLDER}/*.txt)
list(FILTER resources EXCLUDE REGEX "/CMakeLists\\.txt$")
list(SORT resources)
set(arrays "")
set(calls "")
set(index 0)
foreach(resource ${resources})
    get_filename_component(name ${resource} NAME_WE)
    get_filename_component(fileName ${resource} NAME)
    file(READ ${resource} bytes HEX)
    string(LENGTH "${bytes}" hexLength)
    math(EXPR size "${hexLength} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(APPEND arrays "const unsigned char resource${index}[] = {${bytes}0x00};\n")
    string(APPEND calls "    RegisterResource(\"${name}\", \"${fileName}\",\n"
                        "                     std::string_view(reinterpret_cast<const char*>(resource${index}), ${size}));\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
     "// Made by EmbedScript.cmake from ${FOLDER}; do not edit.\n"
     "#include \"platform/resources/Resources.h\"\n\n"
     "namespace {\n${arrays}} // namespace\n\n"
     "void ${FUNCTION}() {\n${calls}}\n")
# Only a changed output makes its users build again.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
