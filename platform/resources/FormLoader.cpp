#include "platform/resources/FormLoader.h"

#include "platform/CharCase.h"
#include "platform/dfm/TextForm.h"
#include "platform/resources/ClassRegistry.h"
#include "platform/resources/Published.h"
#include "platform/resources/Resources.h"

#include <cctype>
#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace {

std::string Trimmed(std::string_view line) {
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return "";
    size_t end = line.find_last_not_of(" \t\r");
    return std::string(line.substr(start, end - start + 1));
}

// The character after the word must not be a letter or digit: `end>` counts as `end`, but
// `ItemIndex = 2` is not an `item`.
bool StartsWithWord(const std::string& line, std::string_view word) {
    if (line.size() < word.size() || !SameText(line.substr(0, word.size()), word))
        return false;
    return line.size() == word.size() ||
           !std::isalnum(static_cast<unsigned char>(line[word.size()]));
}

// Where objects and properties stand in the text. Objects are numbered by their path of child
// indexes from the root; the scan follows the layout the text form is written in (one header,
// property or `end` per line), which is also what makes a line worth naming in a message.
class TLineMap {
public:
    // childCount has one entry more than stack, and its last entry counts the children met so far
    // in the innermost open object. The root has the empty path, its first child {0} and that
    // child's second child {0, 1}.
    explicit TLineMap(std::string_view text) {
        std::vector<std::vector<int>> stack; // open objects (paths); an empty entry is an item
        std::vector<int> childCount{0};
        int lineNumber = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            std::string line = Trimmed(text.substr(
                start, end == std::string_view::npos ? std::string_view::npos : end - start));
            ++lineNumber;
            if (StartsWithWord(line, "object") || StartsWithWord(line, "inherited") ||
                StartsWithWord(line, "inline")) {
                std::vector<int> path = stack.empty() ? std::vector<int>{} : stack.back();
                if (!stack.empty())
                    path.push_back(childCount.back()++);
                stack.push_back(path);
                childCount.push_back(0);
                FObjects[path] = lineNumber;
            } else if (StartsWithWord(line, "item")) {
                // -1 is never a child index, so it marks an item: the item's properties are not
                // recorded, but its `end` still closes the right entry.
                stack.push_back({-1});
                childCount.push_back(0);
            } else if (StartsWithWord(line, "end")) {
                if (!stack.empty()) {
                    stack.pop_back();
                    childCount.pop_back();
                }
            } else if (!stack.empty() && (stack.back().empty() || stack.back()[0] != -1)) {
                size_t equals = line.find('=');
                if (equals != std::string::npos && equals > 0) {
                    std::string name = UpperCase(Trimmed(line.substr(0, equals)));
                    // A name met twice in one object keeps its first line.
                    FProperties.try_emplace({stack.back(), name}, lineNumber);
                }
            }
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    int Object(const std::vector<int>& path) const {
        auto it = FObjects.find(path);
        return it == FObjects.end() ? 1 : it->second;
    }
    int Property(const std::vector<int>& path, std::string_view name) const {
        auto it = FProperties.find({path, UpperCase(name)});
        return it == FProperties.end() ? Object(path) : it->second;
    }

private:
    std::map<std::vector<int>, int> FObjects;
    std::map<std::pair<std::vector<int>, std::string>, int> FProperties;
};

struct TFixup {
    const TComponent* Component;
    std::vector<int> Path;
    std::string Property;
    std::string Name;
    std::function<void(TComponent*)> Apply;
};

class TLoader : public TPropertyReader {
public:
    TLoader(TCustomForm& form, std::string_view fileName, std::string_view text,
            const TLenientLoad* lenient)
        : FForm(form), FFileName(fileName), FLines(text), FLenient(lenient) {}

    // Looked up at once, unlike a component reference, because DefinePublished has filled the
    // handlers before a property is set. The error carries no place; SetProperties adds the file
    // and line.
    const std::any& Handler(const std::string& name) override {
        if (const std::any* handler = FPublished.FindHandler(name))
            return *handler;
        throw EConvertError("the form has no published handler " + name);
    }

    void Reference(const std::string& name, std::function<void(TComponent*)> apply) override {
        FFixups.push_back({FComponent, FPath, FProperty, name, std::move(apply)});
    }

    void Load(const FormObject& root) {
        if (!SameText(root.ClassName, FForm.ClassName()))
            Fail(FLines.Object({}), "the resource describes a " + root.ClassName + ", not a " +
                                        std::string(FForm.ClassName()));
        FForm.DefinePublished(FPublished);
        FForm.SetLoading(true);
        // The form takes index 0 and parents precede their children, so the countdown below calls
        // Loaded on children first and stops before the form, whose own call comes last.
        FLoaded.push_back(&FForm);
        if (!root.Name.empty())
            SetUniqueRootName(root.Name);
        // FPath is still empty here, which is the root's path.
        SetProperties(FForm, root);
        for (size_t i = 0; i < root.Children.size(); ++i)
            CreateChild(FForm, *root.Children[i], {static_cast<int>(i)});
        for (TFixup& fixup : FFixups)
            Resolve(fixup);
        for (const TPublished::TField& field : FPublished.Fields())
            FillField(field);
        // Children first, so that a container sorts and lays out children that are ready.
        for (size_t i = FLoaded.size(); i-- > 1;)
            FLoaded[i]->Loaded();
        FForm.Loaded();
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw EResourceError(FFileName + ":" + std::to_string(line) + ": " + what);
    }

    // Fails the load, or passes over `property` of `component` in a lenient one.
    void FailOrPassOver(int line, const std::string& what, const TComponent& component,
                        const std::string& property) const {
        if (!FLenient)
            Fail(line, what);
        FLenient->PassedOver(component, property);
    }

    // A second form of the same name under one owner gets a number: when `WordForm` and
    // `WordForm_1` are taken, it becomes `WordForm_2`. A form without an owner keeps the name as
    // it is.
    void SetUniqueRootName(const std::string& name) {
        std::string unique = name;
        TComponent* owner = FForm.Owner();
        for (int n = 1;
             owner && owner->FindComponent(unique) && owner->FindComponent(unique) != &FForm; ++n)
            unique = name + "_" + std::to_string(n);
        try {
            FForm.SetName(unique);
        } catch (const Exception& error) {
            Fail(FLines.Object({}), error.Message());
        }
    }

    std::string Describe(const TComponent& component) const {
        std::string name = component.Name().empty() ? "" : component.Name() + " ";
        return name + "(" + std::string(component.ClassName()) + ")";
    }

    void SetProperties(TComponent& component, const FormObject& object) {
        FComponent = &component;
        for (const FormProperty& property : object.Properties) {
            FProperty = property.Name;
            int line = FLines.Property(FPath, property.Name);
            bool known = false;
            try {
                known = component.SetProperty(*this, property.Name, property.Value);
            } catch (const EResourceError&) {
                throw;
            } catch (const std::exception& error) {
                FailOrPassOver(line,
                               property.Name + " of " + Describe(component) + ": " + error.what(),
                               component, property.Name);
                continue;
            }
            if (!known)
                FailOrPassOver(line,
                               "unknown property " + property.Name + " of " + Describe(component),
                               component, property.Name);
        }
        FProperty.clear();
    }

    void CreateChild(TComponent& parent, const FormObject& object, const std::vector<int>& path) {
        FPath = path;
        int line = FLines.Object(path);
        const TComponentFactory* factory = FindClass(object.ClassName);
        if (!factory && !FLenient)
            Fail(line, "unknown class " + object.ClassName);
        TComponent* owner = parent.GetChildOwner();
        owner = owner ? owner : &FForm;
        TComponent* component = factory ? (*factory)(owner) : FLenient->StandIn(owner, object);
        component->SetLoading(true);
        FLoaded.push_back(component);
        FPaths[component] = path;
        try {
            if (!object.Name.empty())
                component->SetName(object.Name);
        } catch (const std::exception& error) {
            FailOrPassOver(line, error.what(), *component, "Name");
        }
        try {
            component->SetParentComponent(&parent);
        } catch (const std::exception& error) {
            FailOrPassOver(line, error.what(), *component, "Parent");
        }
        SetProperties(*component, object);
        for (size_t i = 0; i < object.Children.size(); ++i) {
            std::vector<int> childPath = path;
            childPath.push_back(static_cast<int>(i));
            CreateChild(*component, *object.Children[i], childPath);
        }
    }

    // A name in the form: one of its components, or the form itself.
    TComponent* FindInForm(const std::string& name) const {
        if (SameText(name, FForm.Name()))
            return &FForm;
        // FLoaded also holds components owned by a notebook and not by the form. The first match
        // in creation order wins.
        for (TComponent* component : FLoaded)
            if (SameText(component->Name(), name))
                return component;
        return nullptr;
    }

    void Resolve(TFixup& fixup) {
        int line = FLines.Property(fixup.Path, fixup.Property);
        TComponent* target = FindInForm(fixup.Name);
        if (!target) {
            FailOrPassOver(line,
                           fixup.Property + " names " + fixup.Name + ", which is not in the form",
                           *fixup.Component, fixup.Property);
            return;
        }
        try {
            fixup.Apply(target);
        } catch (const std::exception& error) {
            FailOrPassOver(line, fixup.Property + ": " + error.what(), *fixup.Component,
                           fixup.Property);
        }
    }

    // A missing component has no line of its own, so the message names the root's; one of the
    // wrong class is reported at its own header.
    void FillField(const TPublished::TField& field) {
        TComponent* component = FForm.FindComponent(field.Name);
        if (!component)
            Fail(FLines.Object({}), "the form publishes a field " + field.Name +
                                        ", but the resource has no component of that name");
        if (!field.Assign(component))
            Fail(FLines.Object(PathOf(component)), "the field " + field.Name + " cannot hold a " +
                                                       std::string(component->ClassName()));
    }

    std::vector<int> PathOf(const TComponent* component) const {
        auto it = FPaths.find(component);
        return it == FPaths.end() ? std::vector<int>{} : it->second;
    }

    TCustomForm& FForm;
    std::string FFileName;
    TLineMap FLines;
    const TLenientLoad* FLenient;
    TPublished FPublished;
    std::vector<TFixup> FFixups;
    std::vector<TComponent*> FLoaded;
    std::map<const TComponent*, std::vector<int>> FPaths;
    std::vector<int> FPath;
    const TComponent* FComponent = nullptr;
    std::string FProperty;
};

// "line N: what" from the text reader becomes "FILE:N: what".
[[noreturn]] void Rethrow(std::string_view fileName, const EParserError& error) {
    std::string message = error.Message();
    if (message.rfind("line ", 0) == 0) {
        size_t colon = message.find(':');
        if (colon != std::string::npos)
            throw EResourceError(std::string(fileName) + ":" + message.substr(5, colon - 5) +
                                 message.substr(colon));
    }
    throw EResourceError(std::string(fileName) + ": " + message);
}

} // namespace

void LoadFormFromText(TCustomForm& form, std::string_view fileName, std::string_view text,
                      const TLenientLoad* lenient) {
    RegisterStandardClasses();
    std::unique_ptr<FormObject> root;
    try {
        root = ReadTextForm(text);
    } catch (const EParserError& error) {
        Rethrow(fileName, error);
    }
    TLoader loader(form, fileName, text, lenient);
    loader.Load(*root);
    form.DoCreate();
    if (form.ShowWhenLoaded())
        form.Show();
}

void LoadFormResource(TCustomForm& form, std::string_view resourceName) {
    const TResource* resource = FindResource(resourceName);
    if (!resource)
        throw EResourceError("no resource named " + std::string(resourceName) +
                             " is embedded in the program");
    LoadFormFromText(form, resource->FileName, resource->Text);
}
