#pragma once
// The editor pack's notebook: a stack of pages of which one, the current page, is visible.
// A page's caption is its name in the notebook's page list, and the current page can be set by
// that name. Pages are parents of controls; a control on a page other than the current one is
// hidden with it.
//
// The pages are the notebook's page children in the order they joined it. A notebook read from
// a resource owns its pages (controls on them belong to the form); the pages it reads may come
// after its PageIndex or ActivePage, which take effect once the whole form is read.

#include "platform/classes/WinControl.h"

#include <string>
#include <string_view>

class TOvcNotebook;

class TOvcNotebookPage : public TWinControl {
public:
    using TWinControl::TWinControl;
    std::string_view ClassName() const override { return "TOvcNotebookPage"; }

    // The notebook it is a page of, or null.
    TOvcNotebook* Notebook() const;
    // A page that joins a notebook fills it; it is the current page when it is the only one.
    void SetParent(TWinControl* parent) override;

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

class TOvcNotebook : public TWinControl {
public:
    explicit TOvcNotebook(TComponent* owner);
    std::string_view ClassName() const override { return "TOvcNotebook"; }

    int PageCount() const;
    // An index outside 0..PageCount-1 raises EComponentError.
    TOvcNotebookPage* Pages(int index) const;
    // A new last page of that name, owned by the notebook.
    TOvcNotebookPage* AddPage(const std::string& name);

    // The current page's index, -1 when no page is current (no pages, or the current one was
    // destroyed). Setting an index outside the pages raises EComponentError.
    int PageIndex() const;
    void SetPageIndex(int index);
    // The current page's name, empty when none is current.
    std::string ActivePage() const;
    // Makes the first page of exactly that name current; answers false, changing nothing,
    // when no page has it.
    bool SetActivePage(std::string_view name);

    TComponent* GetChildOwner() override { return this; }
    // Resource properties: PageIndex, ActivePage.
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
    void Loaded() override;

private:
    friend class TOvcNotebookPage;
    void PageJoined(TOvcNotebookPage* page);

    int FStoredPageIndex = -1;
    std::string FStoredActivePage;
};
