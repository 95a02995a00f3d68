# Sourced by the reproducibility checks: a scratch folder, gone at exit, and clones of
# the last commit of the source folder "$source", which the checks build twice.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit=$(git -C "$source" rev-parse HEAD)
unset SOURCE_DATE_EPOCH  # each build gets its date from the source alone

# clone_commit FOLDER: the commit, checked out in FOLDER.
clone_commit() {
    git clone --quiet --shared --no-checkout "$source" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
}
