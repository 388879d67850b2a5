#include <windows.h>

static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && LOWORD(wParam) == 1192) {
        PostQuitMessage(18);
        return FALSE;
    }
    if (message == WM_CLOSE) {
        DestroyWindow(dialog);
        PostQuitMessage(18);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(1100), nullptr, DialogProc, 0);
    if (!dialog)
        return 0;
    ShowWindow(dialog, show);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return 0;
}
