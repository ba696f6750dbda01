/*
 * Shows one page at a time by switching the visibility of child controls. No current index is
 * kept: the first visible page counts as current, and pages are picked out of the children by type
 * on each call. A page announces itself to its notebook from SetParent, and PageJoined settles its
 * alignment and visibility. Values read from a resource wait in two fields until Loaded applies
 * them.
 */
#include "platform/editor/OvcNotebook.h"

#include "platform/CharCase.h"

#include <string>

TOvcNotebook* TOvcNotebookPage::Notebook() const {
    return dynamic_cast<TOvcNotebook*>(Parent());
}

void TOvcNotebookPage::SetParent(TWinControl* parent) {
    TWinControl::SetParent(parent);
    if (TOvcNotebook* notebook = Notebook())
        notebook->PageJoined(this);
}

bool TOvcNotebookPage::SetProperty(TPropertyReader& reader, std::string_view name,
                                   const FormValue& value) {
    return SetCaptionProperty(name, value) || TWinControl::SetProperty(reader, name, value);
}

TOvcNotebook::TOvcNotebook(TComponent* owner) : TWinControl(owner) {}

int TOvcNotebook::PageCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TOvcNotebookPage*>(Controls(i)))
            ++count;
    return count;
}

TOvcNotebookPage* TOvcNotebook::Pages(int index) const {
    int seen = 0;
    // `seen++` runs for pages alone, since && stops at other children: with a button, page A and
    // page B, index 1 skips the button, compares A as 0 and returns B.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamic_cast<TOvcNotebookPage*>(Controls(i)); page && seen++ == index)
            return page;
    throw EComponentError("Page index out of range (" + std::to_string(index) + ")");
}

TOvcNotebookPage* TOvcNotebook::AddPage(const std::string& name) {
    auto* page = new TOvcNotebookPage(this);
    page->SetCaption(name);
    page->SetParent(this);
    return page;
}

// Runs after the base SetParent, so PageCount includes the new page: the first page counts 1 and
// shows, a second counts 2 and is hidden.
void TOvcNotebook::PageJoined(TOvcNotebookPage* page) {
    page->SetAlign(alClient);
    page->SetVisible(PageCount() == 1);
}

int TOvcNotebook::PageIndex() const {
    for (int i = 0; i < PageCount(); ++i)
        if (Pages(i)->Visible())
            return i;
    return -1;
}

void TOvcNotebook::SetPageIndex(int index) {
    // An index out of range raises here, before the visibility of a page has changed.
    TOvcNotebookPage* current = Pages(index);
    // Show the new page first, so that the focus never falls to a notebook without a page.
    current->SetVisible(true);
    for (int i = 0; i < PageCount(); ++i)
        if (Pages(i) != current)
            Pages(i)->SetVisible(false);
}

std::string TOvcNotebook::ActivePage() const {
    int index = PageIndex();
    return index < 0 ? std::string() : Pages(index)->Caption();
}

bool TOvcNotebook::SetActivePage(std::string_view name) {
    for (int i = 0; i < PageCount(); ++i) {
        if (Pages(i)->Caption() == name) {
            SetPageIndex(i);
            return true;
        }
    }
    return false;
}

bool TOvcNotebook::SetProperty(TPropertyReader& reader, std::string_view name,
                               const FormValue& value) {
    if (SameText(name, "PageIndex"))
        FStoredPageIndex = static_cast<int>(value.AsInteger());
    else if (SameText(name, "ActivePage"))
        FStoredActivePage = value.AsString();
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}

void TOvcNotebook::Loaded() {
    TWinControl::Loaded();
    // A stored name wins over a stored index, which is then ignored.
    if (!FStoredActivePage.empty() && !SetActivePage(FStoredActivePage))
        throw EComponentError("ActivePage: no page is named " + FStoredActivePage);
    if (FStoredActivePage.empty() && FStoredPageIndex >= 0)
        SetPageIndex(FStoredPageIndex);
    FStoredActivePage.clear();
    FStoredPageIndex = -1;
}
