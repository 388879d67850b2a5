// Under code page 936 the dialog and the worker speak the catalogue's
// Chinese; run with a Chinese locale so that the program's code page is 936.
#include "run_fixture.h"

namespace {

TEST_F(InstallerRun, DialogAndWorkerShowTheChineseTexts)
{
    ASSERT_EQ(GetACP(), 936u) << "the test needs a Chinese locale";
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
    HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
    ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
    struct Item {
        int id;
        const wchar_t *text;
    };
    const Item items[] = {
        {1190, L"安装"}, {1191, L"卸载"}, {1189, L"确定"}, {1192, L"取消"}, {1008, L"请关闭IE浏览器以确保安装正确"}};
    for (const Item &item : items)
        EXPECT_EQ(ItemText(dialog, item.id), item.text) << item.id;
    EXPECT_EQ(WindowText(dialog), L"QTVN Player Installer V1.0");

    std::vector<std::wstring> statuses;
    while (child.Running()) {
        std::wstring status = ItemText(dialog, 1202);
        if (!child.Running())
            break;
        if (statuses.empty() || statuses.back() != status)
            statuses.push_back(status);
    }
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
    auto seen = [&](const std::wstring &text) {
        return std::find(statuses.begin(), statuses.end(), text) != statuses.end();
    };
    EXPECT_TRUE(seen(L"预备安装数据文件"));
    EXPECT_TRUE(seen(L"释放文件信息..."));
    for (const CarriedFile &file : payload.files)
        EXPECT_TRUE(seen(L"拷贝文件...\\" + Widen(file.name))) << file.name;
}

TEST_F(InstallerRun, ErrorBoxesSpeakChinese)
{
    ASSERT_EQ(GetACP(), 936u) << "the test needs a Chinese locale";
    std::string copy = scratch() + "damaged.exe";
    ASSERT_TRUE(CopyWithPayload(program, copy, "this is not a zlib stream at all"));
    ChildProcess child;
    ASSERT_TRUE(child.Start(copy, "", scratch())) << child.StartFailure();
    HWND box = WaitForMessageBox(child.id(), kWindowMs);
    ASSERT_NE(box, nullptr) << "the program " << child.WaitForExit(0);
    EXPECT_EQ(MessageBoxText(box), L"解压缩数据失败，安装程序终止!");
    ASSERT_TRUE(AnswerBox(box, IDOK, kRunMs));
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
}

// The uninstall's last box and status line speak the dialog's Chinese too.
TEST_F(InstallerRun, TheUninstallsStatusAndBoxSpeakChinese)
{
    ASSERT_EQ(GetACP(), 936u) << "the test needs a Chinese locale";
    RunWithoutBoxes(program, "/S");
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "/u", scratch())) << child.StartFailure();
    HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
    ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
    HWND box = WaitForMessageBox(child.id(), kRunMs);
    ASSERT_NE(box, nullptr) << "the program " << child.WaitForExit(0);
    EXPECT_EQ(WindowText(box), L"卸载成功");
    EXPECT_EQ(MessageBoxText(box), L"卸载成功，谢谢使用!");
    EXPECT_EQ(ItemText(dialog, 1202), L"卸载完成!");
    ASSERT_TRUE(AnswerBox(box, IDOK, kRunMs));
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
    WaitForSelfRemoval();
}

// Names are code page 936 text: the trail byte 0x5C of a double-byte
// character is no backslash, and the file keeps its name.
TEST_F(InstallerRun, ANameWithTrailByte5CIsInstalledUnderItsName)
{
    ASSERT_EQ(GetACP(), 936u) << "the test needs a Chinese locale";
    const std::string name = "\xD5\x5C.dat";  // one character, then ".dat"
    std::vector<ForgedFile> files = CarriedAsForged();
    files.push_back({name, 5, "bytes"});
    std::string copy = scratch() + "gbk.exe";
    ASSERT_TRUE(CopyWithPayload(program, copy, Compress(ForgeContainer(files, payload.mainFileName))));
    RunWithoutBoxes(copy, "");
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(InstallFolder() + name, bytes));
    EXPECT_EQ(bytes, "bytes");
    EXPECT_EQ(FilesIn(InstallFolder()).size(), files.size());
}

}  // namespace
