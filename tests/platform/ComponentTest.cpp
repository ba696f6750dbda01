/*
 * Checks who destroys whom among components and controls, and what is left behind afterwards.
 * Ownership and parenthood are tested apart: an owner destroys its components, and a parent
 * destroys its child controls even when they have no owner. Destruction is watched from outside,
 * through a log that tracked components write to or through a Life handle taken beforehand, since
 * the object itself can't be asked once it is gone. The remaining tests cover names within an
 * owner and the design state passed down to owned components.
 */
#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records its own destruction, so the tests can see who destroyed whom and in what order.
class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::vector<std::string>& log, const std::string& name)
        : TComponent(owner), FLog(log) {
        SetName(name);
    }
    // This body runs before the base destructor, so the name is still there to log, and a
    // component logs itself before the components it owns.
    ~TTracked() override { FLog.push_back(Name()); }

private:
    // The log is held by reference and must outlive the component; the test declares it before the
    // owner.
    std::vector<std::string>& FLog;
};

} // namespace

TEST(ComponentTest, OwnerDestroysWhatItOwnsAndEarlierDeathsLeaveTheList) {
    std::vector<std::string> log;
    auto owner = std::make_unique<TComponent>(nullptr);
    new TTracked(owner.get(), log, "First");
    auto* second = new TTracked(owner.get(), log, "Second");
    auto* third = new TTracked(owner.get(), log, "Third");
    // Owned by Third, so the owner's count below stays at 3.
    new TTracked(third, log, "Grandchild");
    ASSERT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(owner->Components(1), second);
    EXPECT_EQ(third->ComponentIndex(), 2);

    // Deleting it directly takes it out of the owner's list, and Third moves from index 2 to 1.
    delete second;
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(1), third);
    EXPECT_EQ(owner->FindComponent("second"), nullptr);
    EXPECT_EQ(owner->FindComponent("THIRD"), third);

    owner.reset();
    // Last created goes first; what a component owns goes while it is being destroyed.
    EXPECT_EQ(log, (std::vector<std::string>{"Second", "Third", "Grandchild", "First"}));
}

TEST(ComponentTest, NamesAreUniqueIdentifiersWithinTheOwner) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName("btnOk");
    auto* b = new TComponent(&owner);
    EXPECT_THROW(b->SetName("BTNOK"), EComponentError);
    EXPECT_THROW(b->SetName("1st"), EComponentError);
    EXPECT_THROW(b->SetName("has space"), EComponentError);
    EXPECT_EQ(b->Name(), "");
    b->SetName("_second2");
    EXPECT_EQ(owner.FindComponent("_SECOND2"), b);
    // An empty name is allowed and releases the old one, so b can take it.
    a->SetName("");
    b->SetName("btnOk");
    EXPECT_EQ(owner.FindComponent("btnOk"), b);
}

TEST(ComponentTest, DesignStateReachesEverythingOwned) {
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    owner.SetDesigning(true);
    EXPECT_TRUE(child->IsDesigning());
    auto* late = new TComponent(&owner);
    EXPECT_TRUE(late->IsDesigning()) << "a component added later takes its owner's state";
    owner.SetDesigning(false);
    EXPECT_FALSE(child->IsDesigning());
}

TEST(ComponentTest, ReferencesToADestroyedControlAreDropped) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetFocusControl(edit);
    form.SetActiveControl(edit);
    auto life = edit->Life();

    delete edit;
    EXPECT_FALSE(life.Alive());
    EXPECT_EQ(label->FocusControl(), nullptr);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(form.ControlCount(), 1);
}

TEST(ComponentTest, AParentDestroysChildrenOwnedByNoOne) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    // Without an owner, only its parent can destroy it.
    auto* orphan = new TButton(nullptr);
    orphan->SetParent(panel);
    auto life = orphan->Life();
    delete panel;
    EXPECT_FALSE(life.Alive());
    EXPECT_EQ(form.ComponentCount(), 0);
}
