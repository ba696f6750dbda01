#pragma once
// The root of the class library, and the event types its components fire. Events are plain
// function objects; a form binds them to its own handlers, by name when it is read from its
// resource (see resources/FormLoader.h).

#include "platform/classes/Types.h"

#include <functional>
#include <memory>
#include <string_view>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class name as the resources spell it ("TButton").
    virtual std::string_view ClassName() const { return "TObject"; }
};

using TNotifyEvent = std::function<void(TObject* sender)>;
// `key` may be set to 0 by the handler to consume the key.
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
// `key` may be set to 0 by the handler to consume the character.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;
using TTabChangeEvent = std::function<void(TObject* sender, int newTab, bool& allowChange)>;
