/*
 * Maintains two kinds of links between components: the owner's list, which decides lifetime, and
 * the free-notification lists, which are kept on both sides so that either end can cut the link.
 * Destruction marks the component, tells its watchers, deletes what it owns and finally leaves its
 * owner, in that order. Names are checked against the owner's list, and state flags record
 * loading, designing and destruction.
 */
#include "platform/classes/Component.h"

#include "platform/CharCase.h"

#include <algorithm>
#include <cstdint>

// Accepts ASCII letters, digits and underscore, with no digit first: "Edit_1" passes, "1Edit" and
// the empty string do not.
bool IsValidIdent(std::string_view name) {
    if (name.empty())
        return false;
    auto isAlpha = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (!isAlpha(name[0]))
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [&](char c) { return isAlpha(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* owner) {
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    // Tell whoever watches this component first, so that nothing refers to it below.
    for (TComponent* watcher : std::vector<TComponent*>(FFreeNotifies)) {
        // The loop runs over a copy because a watcher may call RemoveFreeNotification from here,
        // which changes the original list.
        watcher->Notification(this, opRemove);
        auto& list = watcher->FFreeNotifies;
        // Without this the watcher, when destroyed later, would notify an object that is gone.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    FFreeNotifies.clear();
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    // May run several times, from derived destructors and again from the base one; repeating it
    // changes nothing.
    FComponentState |= csDestroying;
    *FAlive = false;
}

TComponent::TLife TComponent::Life() const {
    TLife life;
    // The flag is shared, so it can still be read after the component has been freed.
    life.FAlive = FAlive;
    return life;
}

void TComponent::DestroyComponents() {
    // Reads the last entry afresh each time, since deleting one component may take others off the
    // list.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        delete last; // its destructor removes it from the list
    }
}

void TComponent::InsertComponent(TComponent* component) {
    // Checked before anything changes, so a refused component leaves the list as it was.
    if (!component->FName.empty() && FindComponent(component->FName))
        throw EComponentError("A component named " + component->FName + " already exists");
    FComponents.push_back(component);
    component->FOwner = this;
    if (FComponentState & csDesigning)
        component->SetDesigning(true);
    // This runs inside the TComponent constructor of the new component, whose derived parts do not
    // exist yet. An override may keep the pointer but must not use it as its final class.
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(FComponents.begin(), FComponents.end(), component);
    if (it == FComponents.end())
        return;
    if (!(FComponentState & csDestroying))
        Notification(component, opRemove);
    // Notification may have changed the list and invalidated the iterator, so the entry is
    // searched again.
    it = std::find(FComponents.begin(), FComponents.end(), component);
    if (it != FComponents.end())
        FComponents.erase(it);
    component->FOwner = nullptr;
}

void TComponent::SetName(const std::string& name) {
    if (name == FName)
        return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("'" + name + "' is not a valid component name");
    if (FOwner && !name.empty()) {
        TComponent* twin = FOwner->FindComponent(name);
        // Finding itself is allowed, so a name can change in case alone, from "edit1" to "Edit1".
        if (twin && twin != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    FName = name;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EComponentError("List index out of bounds (" + std::to_string(index) + ")");
    return FComponents[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner)
        return -1;
    auto& list = FOwner->FComponents;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty())
        return nullptr;
    for (TComponent* component : FComponents)
        if (SameText(component->FName, name))
            return component;
    return nullptr;
}

// Passes down through everything owned, whereas SetLoading touches this component only.
void TComponent::SetDesigning(bool designing) {
    if (designing)
        FComponentState |= csDesigning;
    else
        FComponentState &= ~csDesigning;
    for (TComponent* component : FComponents)
        component->SetDesigning(designing);
}

void TComponent::SetLoading(bool loading) {
    if (loading)
        FComponentState |= csLoading | csReading;
    else
        FComponentState &= ~(csLoading | csReading);
}

// The link works both ways: whichever of the two is destroyed first, the other is told. Asking
// twice adds nothing.
void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end())
        FFreeNotifies.push_back(component);
    if (std::find(component->FFreeNotifies.begin(), component->FFreeNotifies.end(), this) ==
        component->FFreeNotifies.end())
        component->FFreeNotifies.push_back(this);
}

// Cuts both directions, so the other component also stops hearing about this one.
void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component)
        return;
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), component),
                        FFreeNotifies.end());
    auto& other = component->FFreeNotifies;
    other.erase(std::remove(other.begin(), other.end(), this), other.end());
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::SetDesignPosition(TPoint position) {
    FDesignPosition = {std::clamp(position.X, -32768, 32767),
                       std::clamp(position.Y, -32768, 32767)};
}

bool TComponent::SetProperty(TPropertyReader&, std::string_view name, const FormValue& value) {
    auto integer = [&] {
        // Clamped in 64 bits before narrowing, so a huge value ends at the int limit instead of
        // wrapping; SetDesignPosition then limits it further, 40000 becoming 32767.
        return static_cast<int>(std::clamp<std::int64_t>(value.AsInteger(), INT32_MIN, INT32_MAX));
    };
    if (SameText(name, "Tag"))
        Tag = static_cast<long>(value.AsInteger());
    else if (SameText(name, "Left"))
        SetDesignPosition({integer(), FDesignPosition.Y});
    else if (SameText(name, "Top"))
        SetDesignPosition({FDesignPosition.X, integer()});
    else
        return false;
    return true;
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Loaded() {
    // An override that does not call this base version leaves the loading flags set.
    SetLoading(false);
}
