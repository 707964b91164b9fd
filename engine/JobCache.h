// What one job reads once and keeps while it runs: the R7 template's text and the sections of the
// old template that the password rules read. A cache never outlives its job: a file changed
// between two jobs is read again, however its size and time stamp look.
#pragma once

class JobCache
{
public:
    // Starts the job's caches empty; the destructor empties them again and stops caching.
    JobCache();
    ~JobCache();
    JobCache(const JobCache&) = delete;
    JobCache& operator=(const JobCache&) = delete;

    // Whether a job is running, so that what is read may be kept.
    static bool Active();

private:
    bool m_bOuter;
};

// The caches, emptied by JobCache.
void ForgetTemplateText();
void ForgetProfileSections();
