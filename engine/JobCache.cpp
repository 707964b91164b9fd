/*
 * Only the outermost JobCache sets the running flag and empties both caches, on entry and on exit;
 * nested instances do nothing.
 */
#include "JobCache.h"

namespace {

bool g_bJobRunning = false;

} // namespace

JobCache::JobCache() : m_bOuter(!g_bJobRunning)
{
    if (!m_bOuter) return;
    ForgetTemplateText();
    ForgetProfileSections();
    g_bJobRunning = true;
}

JobCache::~JobCache()
{
    if (!m_bOuter) return;
    g_bJobRunning = false;
    ForgetTemplateText();
    ForgetProfileSections();
}

bool JobCache::Active()
{
    return g_bJobRunning;
}
