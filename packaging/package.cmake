# The Debian package, built by CPack from the install rules above:
# `make package` gives penrook_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME penrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Penrook developers <penrook@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writing feedback for student papers")
set(CPACK_PACKAGE_DESCRIPTION
  "Penrook gives a student writer feedback on a paper. Paste a paper or open
text files, run the checks, and step through the findings one at a time:
paragraph and sentence length, transitionals, topic sentences, sentence
starters, word choice, contractions, numbers, referencing, synthesis and
more. Each check has an explanation of what it looks for and how to mend
it, and a final-report review answers every finding and puts the report on
the clipboard.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The run-time dependencies are read from the binary by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package carries the program without its debugging symbols.
set(CPACK_STRIP_FILES ON)
include(CPack)
