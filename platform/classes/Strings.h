#pragma once
// TStrings: the list of strings that a control shows (list items, memo lines, tabs, pages).
// Each control keeps its strings its own way and derives the five primitives; the rest is
// common. An index outside 0..Count-1 raises EStringListError ("List index out of bounds (n)").
// `IndexOf` compares without ASCII case, as the class library does for control strings.

#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class EStringListError : public Exception {
public:
    using Exception::Exception;
};

class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, std::string value) = 0;
    virtual void Insert(int index, std::string value) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear();

    std::string Strings(int index) const { return Get(index); }
    std::string operator[](int index) const { return Get(index); }
    int Add(std::string value);
    int IndexOf(std::string_view value) const;

    // All strings, each followed by CR LF; SetText splits at CR LF, CR or LF.
    std::string Text() const;
    void SetText(std::string_view text);
    std::vector<std::string> ToVector() const;
    void Assign(const std::vector<std::string>& values);
    void Assign(const TStrings& other);
    void Assign(const TStringList& other);

protected:
    void CheckIndex(int index, int count) const;
};

// Strings held in memory; `OnChange` runs after every change, so the control that shows them
// can keep its state (selection, layout) valid.
class TStringItems : public TStrings {
public:
    int Count() const override { return static_cast<int>(FItems.size()); }
    std::string Get(int index) const override;
    void Put(int index, std::string value) override;
    void Insert(int index, std::string value) override;
    void Delete(int index) override;
    void Clear() override;

    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<std::string> FItems;
};
