// The catalogue's Chinese texts are stored as GBK bytes; converted back they
// must read exactly as the wording the installer is meant to show.
#include "message_catalogue.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>
#include <string>

using namespace plugsetup;

namespace {

std::string GbkToUtf8(const char *gbk)
{
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "<iconv has no GBK>";
    std::string in(gbk);
    std::string out(in.size() * 3 + 4, '\0');
    char *inPtr = &in[0];
    size_t inLeft = in.size();
    char *outPtr = &out[0];
    size_t outLeft = out.size();
    size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == size_t(-1))
        return "<not valid GBK>";
    out.resize(out.size() - outLeft);
    return out;
}

struct Wording {
    const char *english;
    const char *chinese;
};

// The wording as written down for the translators, in UTF-8.
const Wording kWording[kCatalogueRows] = {
    {"Install", "安装"},
    {"UnInstall", "卸载"},
    {"OK", "确定"},
    {"Cancel", "取消"},
    {"QTVN Web Player Install", "QTVN 网页播放器安装"},
    {"Please Close Internet Explorer", "请关闭IE浏览器以确保安装正确"},
    {"Preparing data file...", "预备安装数据文件"},
    {"Extracting file information...", "释放文件信息..."},
    {"Fail to create temporary data file, extracting process aborted!", "释放临时文件失败，安装程序终止!"},
    {"Decompress merge data file...", "解压缩安装文件..."},
    {"Initialize file information...", "初始化文件信息..."},
    {"Fail to decompress the data, extracting process aborted!", "解压缩数据失败，安装程序终止!"},
    {"Fail to extract the data, extracting process aborted!", "释放数据失败，安装程序终止!"},
    {"Writing data error, extracting process aborted!", "建立文件失败，安装程序终止!"},
    {"All files successfully ready.", "所有安装文件准备完毕!"},
    {"Update completed.", "更新文件完成!"},
    {"Copying ...", "拷贝文件..."},
    {"Rollback the updated file...", "删除已解压文件..."},
    {"No file require to extract, process aborted!", "没有文件需要释放，安装程序终止!"},
    {"Removing...", "正在卸载..."},
    {"Uninstall completed.", "卸载完成!"},
    {"Uninstall incomplete.", "卸载不完全!"},
    {"Neither Install nor UnInstall ticked: the run was rolled back.", "未勾选安装或卸载，已撤销本次操作。"},
    {"Uninstall succeeded", "卸载成功"},
    {"Uninstalled successfully, thank you for using it!", "卸载成功，谢谢使用!"},
    {"Uninstall failed", "卸载失败"},
    {"The uninstall is not complete,\nplease close other applications and try again.", "卸载不完全，\n请关闭其他应用程序后再试。"},
    {"Fail to create %s, please try the following, then press Retry\n\n\t1. Close Internet Explorer.\n\n\t2. Close the "
     "QTVNPlayer client.",
     "创建%s失败，请尝式以下操作后再点重试\n\n\t1.关闭Internet Explorer浏览器。\n\n\t2.关闭QTVNPlayer客户端。"},
    {"Error", "错误提示"},
    {"The log file cannot be created; the run goes on without it.", "无法建立日志文件，安装程序将不写日志继续运行。"},
    {"The installer is already running.", "安装程序已在运行。"},
};

TEST(MessageCatalogue, RowsHoldTheWordingInOrderAsGbk)
{
    for (unsigned i = 0; i < kCatalogueRows; ++i) {
        EXPECT_STREQ(kCatalogue[i].english, kWording[i].english) << "row " << i + 1;
        EXPECT_EQ(GbkToUtf8(kCatalogue[i].chinese), kWording[i].chinese) << "row " << i + 1;
    }
}

// The prompt speaks the dialog's language: Chinese only under code page 936.
TEST(MessageCatalogue, CopyPromptAndCaptionAreInTheDialogsLanguage)
{
    EXPECT_EQ(GbkToUtf8(TranslateForCodePage(kCopyPromptFormat, 936)),
              "创建%s失败，请尝式以下操作后再点重试\n\n\t1.关闭Internet Explorer浏览器。\n\n\t2.关闭QTVNPlayer客户端。");
    EXPECT_EQ(GbkToUtf8(TranslateForCodePage(kCopyPromptCaption, 936)), "错误提示");
    EXPECT_STREQ(TranslateForCodePage(kCopyPromptFormat, 1252), kCopyPromptFormat);
    EXPECT_STREQ(TranslateForCodePage(kCopyPromptCaption, 1252), "Error");
}

TEST(MessageCatalogue, CopyPromptHasRoomForTheLongestFileName)
{
    // A record's name holds at most 259 bytes; "%s" gives its two back.
    for (unsigned codePage : {936u, 1252u})
        EXPECT_LE(std::strlen(TranslateForCodePage(kCopyPromptFormat, codePage)) - 2 + 259 + 1, kCopyPromptCapacity)
            << codePage;
}

TEST(TranslateForCodePage, ChineseOnlyUnderCodePage936)
{
    EXPECT_EQ(GbkToUtf8(TranslateForCodePage("Copying ...", 936)), "拷贝文件...");
    const char *english = "Copying ...";
    EXPECT_EQ(TranslateForCodePage(english, 1252), english);
    EXPECT_EQ(TranslateForCodePage(english, 65001), english);
}

TEST(TranslateForCodePage, UnknownTextsComeBackUnchanged)
{
    // A Chinese text is no key either.
    for (const char *text :
         {"copying ...", "Copying...", "", "QTVN Player Installer V1.0", TranslateForCodePage(kCopyPromptCaption, 936)})
        EXPECT_EQ(TranslateForCodePage(text, 936), text) << text;
}

}  // namespace
