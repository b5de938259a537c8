# The tests' home folder: ACTION=empty makes HOME an empty folder; ACTION=check fails when the
# tests left anything in it, but for the caches that system libraries keep under .cache (such as
# fontconfig's).
if(ACTION STREQUAL "empty")
    file(REMOVE_RECURSE ${HOME})
    file(MAKE_DIRECTORY ${HOME})
elseif(ACTION STREQUAL "check")
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${HOME} ${HOME}/*)
    list(FILTER entries EXCLUDE REGEX "^\\.cache(/|$)")
    if(entries)
        list(JOIN entries "\n  " listed)
        message(FATAL_ERROR "The tests left these in their home folder ${HOME}:\n  ${listed}")
    endif()
else()
    message(FATAL_ERROR "ACTION must be empty or check")
endif()
