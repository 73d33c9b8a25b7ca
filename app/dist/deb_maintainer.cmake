# deb_maintainer.cmake: run by cpack; names the maintainer of the .deb, who is whoever builds it.
# SPDX-License-Identifier: GPL-2.0-or-later
#
# The project has no mailbox of its own to put in the Maintainer field, so the field
# names the person who builds the package, as Debian's own tools do: from
# CPACK_DEBIAN_PACKAGE_MAINTAINER when it is given (cmake -D or cpack -D), else from
# DEBFULLNAME and DEBEMAIL. Without either, no .deb is made.
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR CPACK_DEBIAN_PACKAGE_MAINTAINER)
    return()
endif()
if("$ENV{DEBEMAIL}" MATCHES "<.+@.+>")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBEMAIL}")
elseif(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND "$ENV{DEBEMAIL}" MATCHES ".@.")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    message(FATAL_ERROR
        "A .deb names its maintainer, the person who builds it: set DEBFULLNAME and DEBEMAIL "
        "(as for dch), or run cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER='Your Name <address>'.")
endif()
