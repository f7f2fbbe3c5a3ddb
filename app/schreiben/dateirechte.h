// What grants access to a file, carried over to another: owner, group,
// mode and every extended attribute (the ACL among them, which the system
// keeps as the attribute "system.posix_acl_access").
#pragma once

#include <sys/stat.h>

// Gives the open file `ziel` what grants access to the open file `quelle`,
// whose state `alt` describes: its owner and group, its mode (set-id bits
// included) and exactly its extended attributes (an attribute `ziel` got
// on its own, such as an ACL inherited from the folder's default ACL, is
// taken away). 0 when every piece was given and `ziel` then shows the same
// owner, group and mode; else the error number of the first piece that
// could not be given (EPERM: the owner or group; ENOTSUP: an attribute the
// file system does not keep; ...), `ziel` then in some state between.
int RechteUebertragen(int quelle, int ziel, const struct stat& alt);

