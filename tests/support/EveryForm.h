#pragma once
// Every form resource a program embeds, read after the program's own set-up, the way formview
// reads any form: a class that the set-up left unregistered fails the read. A registration lasts
// as long as the process, so the set-up and the reads run in a process of their own (a death
// test that starts the test program afresh), where no other test has registered anything.

#include "platform/Exceptions.h"
#include "platform/dfm/TextForm.h"
#include "platform/resources/Resources.h"
#include "tools/formview/ViewedForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

// The names of the resources made from the form files of `folder` (forms/ or host/ide/forms/).
inline std::vector<std::string> FormResourceNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt" && entry.path().filename() != "CMakeLists.txt")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// "NAME: what went wrong" for each resource of `folders` that does not read, one a line.
inline std::string UnreadableForms(std::initializer_list<std::string> folders) {
    std::string failures;
    for (const std::string& folder : folders) {
        const std::vector<std::string> names = FormResourceNames(folder);
        if (names.empty())
            failures += folder + ": no form files\n";
        for (const std::string& name : names) {
            try {
                const TResource* resource = FindResource(name);
                if (!resource)
                    throw Exception("not embedded in the program");
                TViewedForm form(ReadTextForm(resource->Text)->ClassName);
            } catch (const std::exception& error) {
                failures += name + ": " + error.what() + "\n";
            }
        }
    }
    return failures;
}

// Sets up a fresh process with `setUp` and expects every resource of `folders` to read there.
inline void ExpectEveryFormReadsAfter(const std::function<void()>& setUp,
                                      std::initializer_list<std::string> folders) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setUp();
            const std::string failures = UnreadableForms(folders);
            std::cerr << failures;
            std::exit(failures.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "(the forms that do not read are listed above)";
}
