#pragma once
// A small project in a temporary folder and the host's window with its tool services made the
// add-in's host (HostServices), as the add-in sees them after the entry's first call. The
// current folder and the host are put back after each test.

#include "addin/HostServices.h"
#include "host/ide/HostForms.h"
#include "host/ide/HostTable.h"
#include "host/ide/HostWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/editor/OvcEditor.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class HostFixture : public ::testing::Test {
protected:
    static constexpr const char* Project = "program Demo;\r\nuses\r\n  U1 in 'U1.PAS',\r\n"
                                           "  U2 in 'U2.PAS';\r\nbegin\r\nend.\r\n";
    static constexpr const char* Unit1 = "unit U1;\r\n{ teh first unit }\r\nend.\r\n";
    static constexpr const char* Unit2 = "unit U2;\r\nend.\r\n";

    void SetUp() override {
        FStart = std::filesystem::current_path();
        Folder.Write("DEMO.DPR", Project);
        Folder.Write("U1.PAS", Unit1);
        Folder.Write("U2.PAS", Unit2);
        RegisterHostForms();
        ClearMessageBoxLog();
        Window = std::make_unique<THostWindow>(nullptr);
        Table = std::make_unique<THostTable>(*Window);
        FPrevious = HostServices;
        HostServices = Table->Services();
    }
    void TearDown() override {
        HostServices = FPrevious;
        std::filesystem::current_path(FStart);
    }

    std::string Editor() const { return Window->edtFile->GetText(); }

    TempFolder Folder;
    std::unique_ptr<THostWindow> Window;
    std::unique_ptr<THostTable> Table;

private:
    std::filesystem::path FStart;
    THostServices* FPrevious = nullptr;
};
