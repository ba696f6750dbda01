#pragma once
// Creating a form from its resource. The form's class calls LoadFormResource at the end of its
// constructor (the most derived class that has a resource, so that DefinePublished is its
// own). The loader:
//
// 1. reads the text form and checks that its root object is of the form's class (its
//    ClassName, which every form class overrides);
// 2. sets the form's properties, then creates each child object by class name (registry in
//    ClassRegistry.h) with the form as owner (or the object's parent, for notebook pages),
//    places it in its parent and sets its properties;
// 3. binds every event property to the form's published handler of that name and resolves
//    component references (`FocusControl = edtWord`) once all components exist;
// 4. fills the published fields by name, calls Loaded on every component, fires OnCreate, and
//    shows the form if the resource says Visible = True.
//
// Anything the resource names that does not exist (a class, a property, a handler, a referenced
// component, a component for a published field) or a value of the wrong kind raises
// EResourceError "FILE:LINE: what", at once, while the form is created: nothing is ignored.
// Only a viewer of other programs' forms loads them leniently (TLenientLoad).

#include "platform/Exceptions.h"
#include "platform/classes/Form.h"

#include <functional>
#include <string>
#include <string_view>

struct FormObject;

class EResourceError : public EParserError {
public:
    using EParserError::EParserError;
};

// How a viewer has a form of another program loaded: a class the registry lacks is made by
// `StandIn`, and whatever would fail the load of a program's own resource (a property the
// component does not know or a value that does not fit it, a handler the form does not publish,
// a reference to a component the form lacks, a child its parent cannot hold) is passed over and
// told to `PassedOver` with what the component is, and the property.
struct TLenientLoad {
    std::function<TComponent*(TComponent* owner, const FormObject& object)> StandIn;
    std::function<void(const TComponent& component, const std::string& property)> PassedOver;
};

// The embedded resource of that name (Resources.h); raises EResourceError when there is none.
void LoadFormResource(TCustomForm& form, std::string_view resourceName);
// A resource given as text; `fileName` names it in messages.
void LoadFormFromText(TCustomForm& form, std::string_view fileName, std::string_view text,
                      const TLenientLoad* lenient = nullptr);
