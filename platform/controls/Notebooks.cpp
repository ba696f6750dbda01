/*
 * Keeps a stack of pages of which one is visible. There is no separate page list: pages are found
 * by walking the child controls and picking out the TPage ones, so child order is page order.
 * Editing the caption list creates, reorders or deletes those children and then calls ShowPage,
 * which sets the index and each page's visibility. During loading the page index and active
 * caption are merely stored, and Loaded applies them. The tabbed notebook adds tab geometry and a
 * click that its handler can refuse.
 */
#include "platform/controls/Notebooks.h"

#include "platform/CharCase.h"

#include <algorithm>

TPage::TPage(TComponent* owner) : TWinControl(owner) {
    // A page starts hidden; ShowPage makes the chosen one visible.
    SetVisible(false);
    SetBoundsDirect(0, 0, 185, 105);
}

bool TPage::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    return TWinControl::SetProperty(reader, name, value);
}

// The captions of a notebook's pages; changing the list adds, renames or removes pages.
class TNotebookPages : public TStrings {
public:
    explicit TNotebookPages(TCustomNotebook& notebook) : FNotebook(notebook) {}

    int Count() const override { return FNotebook.PageCount(); }
    std::string Get(int index) const override {
        CheckIndex(index, Count());
        return FNotebook.PageAt(index)->Caption();
    }
    void Put(int index, std::string value) override {
        CheckIndex(index, Count());
        FNotebook.PageAt(index)->SetCaption(value);
    }
    // A new page joins behind the existing children, so the pages that should follow it are
    // brought to the front one by one in their old order. Inserting X at 1 into A, B, C goes from
    // A, B, C, X over A, C, X, B to A, X, B, C.
    void Insert(int index, std::string value) override {
        int count = Count();
        if (index != count)
            CheckIndex(index, count);
        // The following pages are collected before anything moves, because PageAt counts children
        // and its answers shift with each reordering.
        std::vector<TPage*> after;
        for (int i = index; i < count; ++i)
            after.push_back(FNotebook.PageAt(i));
        TPage* page = FNotebook.NewPage().release(); // owned by the notebook
        page->SetCaption(value);
        page->SetParent(&FNotebook);
        for (TPage* moved : after)
            moved->BringToFront();
        FNotebook.PlacePages();
        // The first page added is shown at once. Otherwise an insertion at or before the shown
        // page moves the index along: with page 2 shown, inserting at 1 shows page 3, which is the
        // same page as before.
        if (FNotebook.PageIndex() < 0)
            FNotebook.ShowPage(0);
        else if (index <= FNotebook.PageIndex())
            FNotebook.ShowPage(FNotebook.PageIndex() + 1);
    }
    void Delete(int index) override {
        CheckIndex(index, Count());
        // The index is read before the deletion and corrected afterwards. Deleting an earlier page
        // lowers it by one. Deleting the shown page shows its successor, or the new last page:
        // with three pages and page 2 deleted, min(2, 1) gives 1. Deleting the sole page gives -1,
        // so none is shown.
        int shown = FNotebook.PageIndex();
        delete FNotebook.PageAt(index);
        if (index < shown)
            FNotebook.ShowPage(shown - 1);
        else if (index == shown)
            FNotebook.ShowPage(std::min(shown, Count() - 1));
    }

private:
    TCustomNotebook& FNotebook;
};

TCustomNotebook::TCustomNotebook(TComponent* owner)
    : TWinControl(owner), FPages(std::make_unique<TNotebookPages>(*this)) {
    SetBoundsDirect(0, 0, 150, 150);
}

TCustomNotebook::~TCustomNotebook() = default;

int TCustomNotebook::PageCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TPage*>(Controls(i)))
            ++count;
    return count;
}

// Returns null for an index out of range, -1 included, which ActivePage relies on when no page is
// shown.
TPage* TCustomNotebook::PageAt(int index) const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamic_cast<TPage*>(Controls(i)))
            if (count++ == index)
                return page;
    return nullptr;
}

// An index out of range becomes -1 and hides all pages. The index is stored before visibility
// changes and before the event, so a handler already reads the new page. The event is held back
// during loading and when the index stays the same.
void TCustomNotebook::ShowPage(int index) {
    int count = PageCount();
    int target = index >= 0 && index < count ? index : -1;
    bool changed = target != FPageIndex;
    FPageIndex = target;
    for (int i = 0; i < count; ++i)
        PageAt(i)->SetVisible(i == target);
    if (changed && OnPageChanged && !(ComponentState() & csLoading))
        OnPageChanged(this);
}

// Unlike ShowPage, an index out of range is ignored here and the current page stays.
void TCustomNotebook::SetPageIndex(int index) {
    if (index < 0 || index >= PageCount())
        return;
    ShowPage(index);
}

std::string TCustomNotebook::ActivePage() const {
    TPage* page = PageAt(FPageIndex);
    return page ? page->Caption() : "";
}

void TCustomNotebook::SetActivePage(const std::string& caption) {
    // The page with this caption may not have been read yet, so the caption waits for Loaded.
    if (ComponentState() & csLoading) {
        FStoredActivePage = caption;
        return;
    }
    int index = FPages->IndexOf(caption);
    if (index >= 0)
        SetPageIndex(index);
}

// Hidden pages are placed too, so ShowPage only has to switch visibility.
void TCustomNotebook::PlacePages() {
    TRect rect = PageRect();
    for (int i = 0; i < PageCount(); ++i)
        PageAt(i)->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
}

void TCustomNotebook::BoundsChanged(bool sizeChanged) {
    TWinControl::BoundsChanged(sizeChanged);
    if (sizeChanged)
        PlacePages();
}

void TCustomNotebook::Loaded() {
    TWinControl::Loaded();
    PlacePages();
    // The index may be a number stored unchecked by SetProperty. A stored caption takes precedence
    // over it, and one that matches no page leads to page 0.
    int index = FPageIndex;
    if (!FStoredActivePage.empty())
        index = FPages->IndexOf(FStoredActivePage);
    FStoredActivePage.clear();
    // Starting from -1 makes ShowPage see a change even if the stored number is already the page
    // to show.
    FPageIndex = -1;
    ShowPage(index >= 0 ? index : 0);
}

bool TCustomNotebook::SetProperty(TPropertyReader& reader, std::string_view name,
                                  const FormValue& value) {
    if (SameText(name, "PageIndex")) {
        // SetPageIndex would refuse a number whose page has not been read yet, so it is stored as
        // it is until Loaded.
        if (ComponentState() & csLoading)
            FPageIndex = static_cast<int>(value.AsInteger());
        else
            SetPageIndex(static_cast<int>(value.AsInteger()));
    } else if (SameText(name, "ActivePage")) {
        SetActivePage(value.AsString());
    } else if (SameText(name, "OnPageChanged")) {
        OnPageChanged = EventHandler<TNotifyEvent>(reader, value);
    } else {
        return TWinControl::SetProperty(reader, name, value);
    }
    return true;
}

TNotebook::TNotebook(TComponent* owner) : TCustomNotebook(owner) {}

std::unique_ptr<TPage> TNotebook::NewPage() {
    return std::make_unique<TPage>(this);
}

TTabbedNotebook::TTabbedNotebook(TComponent* owner) : TCustomNotebook(owner) {
    SetBoundsDirect(0, 0, 300, 250);
    SetTabStop(true);
}

std::unique_ptr<TPage> TTabbedNotebook::NewPage() {
    return std::make_unique<TTabPage>(this);
}

// Rounds up, so 7 pages at 3 per row need (7 + 2) / 3 = 3 rows. One row is kept even without
// pages, and a TabsPerRow below 1 counts as 1.
int TTabbedNotebook::Rows() const {
    int perRow = std::max(1, TabsPerRow);
    return std::max(1, (PageCount() + perRow - 1) / perRow);
}

TRect TTabbedNotebook::PageRect() const {
    TRect rect = ClientRect();
    // The limit keeps the height from going negative when the tabs need more room than there is.
    rect.Top = std::min(rect.Bottom, Rows() * TabHeight);
    return rect;
}

TRect TTabbedNotebook::TabRect(int index) const {
    int count = PageCount();
    if (index < 0 || index >= count)
        return {};
    // Fewer pages than TabsPerRow share the whole width. With 7 pages, 3 per row and a client
    // width of 300, tab 4 is in row 1, column 1 and gets {100, 20, 200, 40}.
    int perRow = std::max(1, std::min(TabsPerRow, count));
    int width = ClientWidth() / perRow;
    int row = index / perRow, column = index % perRow;
    return {column * width, row * TabHeight, (column + 1) * width, (row + 1) * TabHeight};
}

void TTabbedNotebook::MouseClick(TPoint point) {
    for (int i = 0; i < PageCount(); ++i) {
        if (!TabRect(i).Contains(point))
            continue;
        if (i == PageIndex())
            break;
        // The handler can clear this to keep the current page. A click on the tab already shown
        // doesn't ask it.
        bool allow = true;
        if (OnChange)
            OnChange(this, i, allow);
        if (allow)
            SetPageIndex(i);
        break;
    }
    TCustomNotebook::MouseClick(point);
}

bool TTabbedNotebook::SetProperty(TPropertyReader& reader, std::string_view name,
                                  const FormValue& value) {
    if (SameText(name, "TabsPerRow"))
        TabsPerRow = static_cast<int>(value.AsInteger());
    else if (name.size() > 8 && SameText(name.substr(0, 8), "TabFont."))
        return FTabFont.SetProperty(name.substr(8), value);
    else if (SameText(name, "OnChange"))
        OnChange = EventHandler<TTabChangeEvent>(reader, value);
    else
        return TCustomNotebook::SetProperty(reader, name, value);
    return true;
}
