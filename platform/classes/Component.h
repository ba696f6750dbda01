#pragma once
// TComponent: the owner rule and names. A component created with an owner is destroyed with it;
// one destroyed earlier leaves its owner's list at once, so an owner never holds a dangling
// entry. Owned components keep their creation order (`Components`). Names are identifiers,
// unique among the components of one owner and compared without case; a bad or duplicate name
// raises EComponentError and leaves the old name.
//
// Components read from a form resource take their properties through `SetProperty`; each class
// answers the names it knows and passes the rest to its base, so an unknown name reaches
// TComponent, which answers false, and the loader reports it. TComponent itself reads Tag, and
// the Left and Top that the form designer writes for every component: for a control they are
// its bounds (TControl reads them first), for any other component its place on the design
// surface (`DesignPosition`).

#include "platform/Exceptions.h"
#include "platform/classes/Object.h"
#include "platform/classes/Types.h"
#include "platform/dfm/FormTree.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// A call that is not allowed in the object's state (focusing a hidden control, showing a
// visible form modally, ...).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

enum TComponentStateFlag : unsigned {
    csLoading = 1,
    csReading = 2,
    csWriting = 4,
    csDestroying = 8,
    csDesigning = 16
};
using TComponentState = unsigned;

enum TOperation { opInsert, opRemove };

class TComponent;

// What a component needs from the loader while it reads its properties: the form's handlers by
// name, and references to other components of the form, resolved once all of them exist.
class TPropertyReader {
public:
    virtual ~TPropertyReader() = default;
    // The published handler of that name; raises EConvertError when the form has none.
    virtual const std::any& Handler(const std::string& name) = 0;
    // Calls `apply` with the component of that name after the whole form is read; the loader
    // reports a name that matches no component.
    virtual void Reference(const std::string& name, std::function<void(TComponent*)> apply) = 0;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    std::string_view ClassName() const override { return "TComponent"; }

    // The second step of construction, run once the object is whole, so that it reaches the
    // overrides of the class being made (a C++ constructor cannot). CreateComponent and the class
    // registry run it, before a resource sets any property; the base does nothing.
    virtual void AfterConstruction() {}

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    long Tag = 0;
    // Where the form designer showed the component; clamped to 16 bits as positions are.
    TPoint DesignPosition() const { return FDesignPosition; }
    void SetDesignPosition(TPoint position);

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    // Position in the owner's list; -1 without owner.
    int ComponentIndex() const;
    // The owned component of that name (any case), or null.
    TComponent* FindComponent(std::string_view name) const;

    TComponentState ComponentState() const { return FComponentState; }
    bool IsDesigning() const { return (FComponentState & csDesigning) != 0; }
    // Sets or clears the design state of this component and of everything it owns.
    void SetDesigning(bool designing);

    // Asks to be told (Notification with opRemove) when `component` is destroyed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Reading from a form resource.
    virtual bool SetProperty(TPropertyReader& reader, std::string_view name,
                             const FormValue& value);
    // Where a child object read inside this one is placed (controls take it as a child).
    virtual void SetParentComponent(TComponent* parent);
    // The owner of the components read inside this one; null means the form being read.
    virtual TComponent* GetChildOwner() { return nullptr; }
    // Called once the whole form is read and every reference is resolved.
    virtual void Loaded();
    void SetLoading(bool loading);

    // A watch that tells whether the component still exists, for code that calls handlers that
    // may destroy it.
    class TLife {
    public:
        bool Alive() const { return FAlive && *FAlive; }

    private:
        friend class TComponent;
        std::shared_ptr<bool> FAlive;
    };
    TLife Life() const;

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    // Marks the component as being destroyed; the destructors of classes whose teardown calls
    // out (handlers, the parent, the screen) call it first.
    void Destroying();
    // Destroys every owned component, last first.
    void DestroyComponents();

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    TComponent* FOwner = nullptr;
    std::string FName;
    TComponentState FComponentState = 0;
    TPoint FDesignPosition;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// Makes a component in both steps: the constructor, then AfterConstruction. Classes whose
// construction calls their own overridable operations are made this way (or from a resource).
// When the second step raises, the half-made component is destroyed, leaving its owner, and the
// error passes on.
template <class T, class... TArgs> T* CreateComponent(TArgs&&... args) {
    static_assert(std::is_base_of_v<TComponent, T>, "CreateComponent makes components");
    T* component = new T(std::forward<TArgs>(args)...);
    try {
        component->AfterConstruction();
    } catch (...) {
        delete component;
        throw;
    }
    return component;
}

// The published handler that an event property of a resource names, as the event's type; nil
// clears the event. Raises EConvertError when the handler takes other arguments.
template <class TEvent> TEvent EventHandler(TPropertyReader& reader, const FormValue& value) {
    if (value.Type == TValueType::vaNil)
        return {};
    const std::any& handler = reader.Handler(value.AsIdent());
    if (const TEvent* event = std::any_cast<TEvent>(&handler))
        return *event;
    throw EConvertError("the handler " + value.AsIdent() + " does not take this event's arguments");
}

// True when `name` is a valid component name: a Pascal identifier.
bool IsValidIdent(std::string_view name);
