// The library's content is the translations built into it as resources.
