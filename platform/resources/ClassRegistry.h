#pragma once
// The classes a form resource may name, by class name (any case). The registry is filled by
// explicit calls: RegisterStandardClasses for the platform's controls (the loader makes it
// itself), and each library that adds controls registers them before its forms are read.

#include "platform/classes/Component.h"

#include <functional>
#include <string>
#include <string_view>

// Makes a component with the given owner, which then owns it, in both steps of construction
// (CreateComponent).
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

void RegisterClass(const std::string& className, TComponentFactory factory);

template <class T> void RegisterClass(const std::string& className) {
    RegisterClass(className,
                  [](TComponent* owner) -> TComponent* { return CreateComponent<T>(owner); });
}

// The factory of that class, or null.
const TComponentFactory* FindClass(std::string_view className);

// Registers every control of the platform; calling it again does nothing.
void RegisterStandardClasses();
// The editor pack's controls (editor/EditorPackClasses.cpp); RegisterStandardClasses calls it.
void RegisterEditorPackClasses();
