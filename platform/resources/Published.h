#pragma once
// What a form publishes to its resource: fields that the loader fills with the components of
// those names, and handlers that event properties name (`OnClick = btnReplaceClick`). A form
// declares both in its DefinePublished; names are compared without case.

#include "platform/classes/Component.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

class TPublished {
public:
    struct TField {
        std::string Name;
        // Stores the component when it is of the field's class; answers false otherwise.
        std::function<bool(TComponent*)> Assign;
    };

    template <class T> void Field(const std::string& name, T*& field) {
        static_assert(std::is_base_of_v<TComponent, T>, "a published field holds a component");
        FFields.push_back({name, [&field](TComponent* component) {
                               T* typed = dynamic_cast<T*>(component);
                               if (!typed)
                                   return false;
                               field = typed;
                               return true;
                           }});
    }

    // A handler: a method of the form (or of one of its base classes) called on `self`.
    template <class TSelf, class TClass, class... TArgs>
    void Handler(const std::string& name, TSelf* self, void (TClass::*method)(TArgs...)) {
        static_assert(std::is_base_of_v<TClass, TSelf>, "the handler is a method of the form");
        TClass* target = self;
        FHandlers[Key(name)] = {
            name, std::any(std::function<void(TArgs...)>([target, method](TArgs... args) {
                (target->*method)(std::forward<TArgs>(args)...);
            }))};
    }

    const std::vector<TField>& Fields() const { return FFields; }
    // The handler of that name, or null.
    const std::any* FindHandler(const std::string& name) const;

private:
    static std::string Key(const std::string& name);
    std::vector<TField> FFields;
    std::map<std::string, std::pair<std::string, std::any>> FHandlers;
};
