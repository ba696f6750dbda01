/*
 * Enters the editor pack's component classes in the class registry, each under its own C++ name;
 * finding them there by name depends on this function having run.
 */
#include "platform/editor/OvcController.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/editor/OvcNotebook.h"
#include "platform/resources/ClassRegistry.h"

void RegisterEditorPackClasses() {
    RegisterClass<TOvcCustomEditor>("TOvcCustomEditor");
    RegisterClass<TOvcTextFileEditor>("TOvcTextFileEditor");
    RegisterClass<TOvcBaseEntryField>("TOvcBaseEntryField");
    RegisterClass<TOvcNotebook>("TOvcNotebook");
    RegisterClass<TOvcNotebookPage>("TOvcNotebookPage");
    RegisterClass<TOvcController>("TOvcController");
}
