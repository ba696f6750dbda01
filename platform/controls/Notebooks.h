#pragma once
// Notebooks: a stack of pages of which one is shown. TNotebook holds TPage children, and
// TTabbedNotebook TTabPage children under a row of tabs. The pages belong to their notebook
// (they are read from a resource as its own components); `Pages` lists their captions and
// adding or deleting a caption adds or deletes a page. `ActivePage` is the caption of the page
// shown; setting a caption that names no page changes nothing.

#include "platform/classes/Strings.h"
#include "platform/classes/WinControl.h"

#include <memory>

class TPage : public TWinControl {
public:
    explicit TPage(TComponent* owner);
    std::string_view ClassName() const override { return "TPage"; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

class TTabPage : public TPage {
public:
    using TPage::TPage;
    std::string_view ClassName() const override { return "TTabPage"; }
};

// What both notebooks share: the page list and which page shows.
class TCustomNotebook : public TWinControl {
public:
    explicit TCustomNotebook(TComponent* owner);
    ~TCustomNotebook() override;

    TStrings& Pages() { return *FPages; }
    int PageCount() const;
    TPage* PageAt(int index) const;
    int PageIndex() const { return FPageIndex; }
    void SetPageIndex(int index);
    std::string ActivePage() const;
    void SetActivePage(const std::string& caption);
    TNotifyEvent OnPageChanged;

    TComponent* GetChildOwner() override { return this; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
    void Loaded() override;

protected:
    virtual std::unique_ptr<TPage> NewPage() = 0;
    virtual TRect PageRect() const { return ClientRect(); }
    void BoundsChanged(bool sizeChanged) override;
    void ShowPage(int index);
    void PlacePages();

private:
    friend class TNotebookPages;
    std::unique_ptr<TStrings> FPages;
    int FPageIndex = -1;
    std::string FStoredActivePage;
};

class TNotebook : public TCustomNotebook {
public:
    explicit TNotebook(TComponent* owner);
    std::string_view ClassName() const override { return "TNotebook"; }

protected:
    std::unique_ptr<TPage> NewPage() override;
};

class TTabbedNotebook : public TCustomNotebook {
public:
    explicit TTabbedNotebook(TComponent* owner);
    std::string_view ClassName() const override { return "TTabbedNotebook"; }

    static constexpr int TabHeight = 20;
    int TabsPerRow = 3;
    TFont& TabFont() { return FTabFont; }
    TTabChangeEvent OnChange;
    // The tab of page `index` in the row above the pages.
    TRect TabRect(int index) const;

    void MouseClick(TPoint point) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    std::unique_ptr<TPage> NewPage() override;
    TRect PageRect() const override;

private:
    int Rows() const;
    TFont FTabFont;
};
