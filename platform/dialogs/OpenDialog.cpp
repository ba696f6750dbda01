#include "platform/dialogs/OpenDialog.h"

#include "platform/CharCase.h"
#include "platform/FileNames.h"
#include "platform/classes/Form.h"
#include "platform/classes/Properties.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

bool MatchesMask(std::string_view name, std::string_view mask) {
    // On a mismatch only the last '*' needs to take one character more: whatever the earlier
    // ones matched can stay, so a mask of many stars never costs more than name x mask steps.
    size_t n = 0, m = 0;
    // The last '*' met in the mask, and where in the name the text it covers ends. While `star` is
    // npos there is nothing to widen, so a mismatch is final.
    size_t star = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        // The star is tested before the plain comparison, or a '*' in the mask would match just a
        // literal '*' in the name.
        if (m < mask.size() && mask[m] == '*') {
            star = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || UpCase(mask[m]) == UpCase(name[n]))) {
            ++m;
            ++n;
        } else if (star != std::string_view::npos) {
            // Lets the star take one character more and retries the mask behind it. With "a.b.c"
            // and "*.c" the first '.' matches, 'b' fails against 'c', and the star grows until it
            // covers "a.b".
            m = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match the empty rest of the name; anything else left over means the name was
    // too short.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

namespace {

// Tries the patterns between the semicolons in turn. Empty ones are skipped, so an empty list
// matches nothing here; blanks beside a ';' count as part of the pattern.
bool MatchesAny(const std::string& name, const std::string& masks) {
    size_t start = 0;
    while (start <= masks.size()) {
        size_t end = masks.find(';', start);
        std::string mask =
            masks.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!mask.empty() && MatchesMask(name, mask))
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

bool HasWildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

// A folder without a final separator: the folder part of a file name ends in one, and a path
// that ends in a separator is its own parent.
fs::path FolderPath(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    // "/a/b/" becomes "/a/b", while a bare root has no relative path and keeps its separator.
    if (normal.has_relative_path() && normal.filename().empty())
        normal = normal.parent_path();
    return normal;
}

// The form of one Execute; it keeps the folder and the mask while the user moves around.
class TOpenDialogForm : public TForm {
public:
    explicit TOpenDialogForm(TOpenDialog& dialog) : TForm(nullptr), FDialog(dialog) {
        SetName("OpenDialog");
        SetBorderStyle(bsDialog);
        BorderIcons = biSystemMenu;
        Position = poScreenCenter;
        SetCaption(dialog.Title.empty() ? "Open" : dialog.Title);
        SetClientWidth(424);
        SetClientHeight(280);
        auto* nameLabel = Make<TLabel>("lblFileName", 8, 8, 120, 16);
        nameLabel->SetCaption("File &name:");
        FEdit = Make<TEdit>("edtFileName", 8, 26, 200, 24);
        nameLabel->SetFocusControl(FEdit);
        FFolder = Make<TLabel>("lblFolder", 216, 8, 200, 16);
        FFiles = Make<TListBox>("lstFiles", 8, 56, 200, 180);
        FFiles->OnClick = [this](TObject*) { FileClick(); };
        FFiles->OnDblClick = [this](TObject*) { FileDblClick(); };
        auto* typesLabel = Make<TLabel>("lblTypes", 216, 34, 200, 16);
        typesLabel->SetCaption("List files of &type:");
        FTypes = Make<TListBox>("lstTypes", 216, 56, 200, 100);
        typesLabel->SetFocusControl(FTypes);
        FTypes->OnClick = [this](TObject*) { TypeClick(); };
        auto* ok = Make<TButton>("btnOK", 256, 244, 75, 25);
        ok->SetCaption("OK");
        ok->SetDefault(true);
        // OK gets no modal result of its own: Accept sets one only for a picked file, so a mask or
        // a folder name leaves the dialog open.
        ok->OnClick = [this](TObject*) { Accept(FEdit->Text()); };
        auto* cancel = Make<TButton>("btnCancel", 340, 244, 75, 25);
        cancel->SetCaption("Cancel");
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);

        // The order matters from here on: ReadFilter needs the type list and sets the first mask,
        // a wildcard FileName may then replace that mask, and Refresh comes last because it reads
        // both mask and folder.
        ReadFilter();
        std::string start = dialog.InitialDir;
        if (start.empty())
            start = ExtractFilePath(dialog.FileName);
        std::error_code error;
        // The overloads with an error code give an empty path on failure instead of throwing out
        // of the constructor.
        fs::path folder =
            start.empty() ? fs::current_path(error) : fs::path(ResolveFileName(start));
        FFolderPath = FolderPath(fs::absolute(folder, error));
        std::string name = ExtractFileName(dialog.FileName);
        if (HasWildcard(name))
            FMask = name;
        FEdit->SetText(name.empty() ? FMask : name);
        SetActiveControl(FEdit);
        Refresh();
    }

    std::string Picked;

private:
    template <class T> T* Make(const std::string& name, int left, int top, int width, int height) {
        auto* control = new T(this);
        control->SetName(name);
        control->SetParent(this);
        control->SetBounds(left, top, width, height);
        return control;
    }

    // Splits the filter at '|' and takes the parts in pairs: "Text|*.txt|All|*" gives two types. A
    // last description without a mask is dropped. FMasks runs parallel to the items of FTypes, so
    // one index serves both.
    void ReadFilter() {
        std::vector<std::string> parts;
        size_t start = 0;
        const std::string& filter = FDialog.Filter;
        while (!filter.empty() && start <= filter.size()) {
            size_t end = filter.find('|', start);
            parts.push_back(
                filter.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            FTypes->Items().Add(parts[i]);
            FMasks.push_back(parts[i + 1]);
        }
        // FilterIndex counts from 1 and is forced into the list: with two types, 0 selects the
        // first and 5 the second. The inner max keeps the upper bound at 0 when there are no
        // types, since clamp needs ordered bounds.
        int index =
            std::clamp(FDialog.FilterIndex - 1, 0, std::max(0, FTypes->Items().Count() - 1));
        if (!FMasks.empty()) {
            FTypes->SetItemIndex(index);
            FMask = FMasks[static_cast<size_t>(index)];
        }
    }

    // Fills the list from FFolderPath and FMask, so both must be set before the call. Folders are
    // listed whatever the mask, and an empty mask lets every file through.
    void Refresh() {
        FFolder->SetCaption(FFolderPath.string());
        std::vector<std::string> folders, files;
        std::error_code error;
        // A folder that cannot be opened yields an end iterator, so the list then shows no entries
        // of it but can still offer the way up.
        for (const auto& entry : fs::directory_iterator(FFolderPath, error)) {
            std::string name = entry.path().filename().string();
            if (entry.is_directory(error))
                folders.push_back("[" + name + "]");
            else if (FMask.empty() || MatchesAny(name, FMask))
                files.push_back(name);
        }
        std::sort(folders.begin(), folders.end());
        std::sort(files.begin(), files.end());
        // The parent path of a root is the root itself, so has_parent_path alone would offer
        // "[..]" there too. The item goes in after the sort, because a name such as "[!a]" would
        // sort before it.
        if (FFolderPath.has_parent_path() && FFolderPath != FFolderPath.root_path())
            folders.insert(folders.begin(), "[..]");
        FFiles->Items().Assign(files);
        for (size_t i = 0; i < folders.size(); ++i)
            FFiles->Items().Add(folders[i]);
    }

    // The brackets are all that marks a folder in the list, so they must agree with what Refresh
    // adds. The length test also keeps the `size() - 2` in FileDblClick from wrapping around.
    static bool IsFolderItem(const std::string& item) {
        return item.size() >= 2 && item.front() == '[' && item.back() == ']';
    }

    void OpenFolder(const fs::path& folder) {
        FFolderPath = FolderPath(folder);
        Refresh();
    }

    // An index below 0 means no selection; a click on a folder leaves the edit as it is.
    void FileClick() {
        int index = FFiles->ItemIndex();
        if (index >= 0 && !IsFolderItem(FFiles->Items().Get(index)))
            FEdit->SetText(FFiles->Items().Get(index));
    }

    void FileDblClick() {
        int index = FFiles->ItemIndex();
        if (index < 0)
            return;
        std::string item = FFiles->Items().Get(index);
        if (!IsFolderItem(item)) {
            Accept(item);
            return;
        }
        // Strips the brackets: "[src]" has 5 characters, and the 3 from position 1 are "src".
        std::string folder = item.substr(1, item.size() - 2);
        OpenFolder(folder == ".." ? FFolderPath.parent_path() : FFolderPath / folder);
    }

    void TypeClick() {
        int index = FTypes->ItemIndex();
        if (index < 0 || index >= static_cast<int>(FMasks.size()))
            return;
        FMask = FMasks[static_cast<size_t>(index)];
        // With the mask in the edit, pressing OK applies that mask again rather than picking a
        // file.
        FEdit->SetText(FMask);
        Refresh();
    }

    // Decides what a name means, in a fixed order: wildcards first, as a mask is no path to look
    // up, then an existing folder, and what remains is the picked file. Empty text does nothing,
    // which also protects the look at text[0].
    void Accept(const std::string& text) {
        if (text.empty())
            return;
        // A relative name is matched, part by part and in any letter case, in the folder shown
        // (not in the program's current folder).
        bool relative = text[0] != '\\' && text[0] != '/' && text.find(':') == std::string::npos;
        fs::path full =
            fs::path(ResolveFileName(relative ? FFolderPath.string() + "/" + text : text))
                .lexically_normal();
        std::string name = ExtractFileName(text);
        if (HasWildcard(name)) {
            FMask = name;
            OpenFolder(full.parent_path());
            return;
        }
        std::error_code error;
        // A path that does not exist is simply no directory here, so the name of a file that is
        // not there yet goes on to be picked.
        if (fs::is_directory(full, error)) {
            FEdit->SetText("");
            OpenFolder(full);
            return;
        }
        std::string picked = full.string();
        // DefaultExt is held without its dot: "notes" with "txt" gives "notes.txt".
        if (ExtractFileExt(name).empty() && !FDialog.DefaultExt.empty())
            picked += "." + FDialog.DefaultExt;
        Picked = picked;
        SetModalResult(mrOk);
    }

    TOpenDialog& FDialog;
    TEdit* FEdit = nullptr;
    TLabel* FFolder = nullptr;
    TListBox* FFiles = nullptr;
    TListBox* FTypes = nullptr;
    std::vector<std::string> FMasks;
    std::string FMask;
    fs::path FFolderPath;
};

} // namespace

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

// Each call builds a new form, which refers back to this component and is gone when the call
// returns; Picked is therefore copied out first. Any result but mrOk leaves FileName untouched.
bool TOpenDialog::Execute() {
    auto form = std::make_unique<TOpenDialogForm>(*this);
    form->HelpContext = HelpContext;
    if (form->ShowModal() != mrOk)
        return false;
    FileName = form->Picked;
    return true;
}

bool TOpenDialog::SetProperty(TPropertyReader& reader, std::string_view name,
                              const FormValue& value) {
    if (SameText(name, "Title"))
        Title = value.AsString();
    else if (SameText(name, "InitialDir"))
        InitialDir = value.AsString();
    else if (SameText(name, "FileName"))
        FileName = value.AsString();
    else if (SameText(name, "DefaultExt"))
        DefaultExt = value.AsString();
    else if (SameText(name, "Filter"))
        Filter = value.AsString();
    else if (SameText(name, "FilterIndex"))
        FilterIndex = static_cast<int>(value.AsInteger());
    else if (SameText(name, "HelpContext"))
        HelpContext = static_cast<int>(value.AsInteger());
    else if (SameText(name, "Options"))
        value.AsSet(); // the options of the old dialog (read-only box, prompts) do not apply
    else
        return TComponent::SetProperty(reader, name, value);
    return true;
}
