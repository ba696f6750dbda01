#pragma once
// Resources embedded into the program: form resources in the text form, by name (the name of
// the file it was made from without ".txt", any case). A library of resources is built from a
// folder of `*.txt` files (see forms/EmbedResources.cmake) and registers them all by one explicit
// call.

#include <string>
#include <string_view>
#include <vector>

struct TResource {
    std::string Name;     // the name it is found by ("WordForm")
    std::string FileName; // the file it was made from, for messages ("WordForm.txt")
    std::string_view Text;
};

// Registers a resource; `text` must stay alive (embedded data is static). A second resource of
// the same name replaces the first.
void RegisterResource(const std::string& name, const std::string& fileName, std::string_view text);
// The resource of that name, or null.
const TResource* FindResource(std::string_view name);
// The resource whose root object is of that class (`object Name: TClass` on its first line, any
// case), or null.
const TResource* FindResourceOfClass(std::string_view className);
// The class of a resource's root object ("TWordForm"), empty when its first line names none.
std::string_view ResourceClassName(const TResource& resource);
// Every resource registered so far, by name.
std::vector<const TResource*> RegisteredResources();
