#pragma once
// The entries of the test module (TestModule.cpp), a shared library that the platform tests
// load with dlopen as the host program loads its module.

extern "C" {

// The platform objects the module sees.
struct TModulePlatform {
    const void* Application;
    const void* Screen;
    const void* Driver;
};
using TModulePlatformEntry = TModulePlatform (*)();
inline constexpr const char* ModulePlatformEntry = "ModulePlatform";

// Registers the module's class and resource, shows its form modally and answers the modal
// result; the form is freed before it returns.
using TShowModuleFormEntry = int (*)();
inline constexpr const char* ShowModuleFormEntry = "ShowModuleForm";
}
