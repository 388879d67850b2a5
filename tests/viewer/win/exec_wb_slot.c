/* The place of IWebBrowser2::ExecWB in the interface's table of methods, as
   the C form of the interface lays it out. */
#include <stddef.h>

#include <exdisp.h>

size_t ExecWbSlot(void)
{
    return offsetof(IWebBrowser2Vtbl, ExecWB) / sizeof(void *);
}
