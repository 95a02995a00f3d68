# Sourced by the reproducibility checks: a scratch folder, gone at exit, and clones of
# the code of the source folder "$source", whose own build each check compares with one
# made elsewhere.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The work tree's code: its last commit, with any changes to its tracked files on top, so
# that a clone holds what the source folder's build was built from.
commit=$(git -C "$source" stash create)
commit=${commit:-$(git -C "$source" rev-parse HEAD)}
unset SOURCE_DATE_EPOCH  # each build gets its date from the source alone
# Each build compiles every file itself: no compiler cache hands one build's objects to the other.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER

# clone_commit FOLDER: the code, checked out in FOLDER.
clone_commit() {
    git clone --quiet --shared --no-checkout "$source" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
}
