"""The interface languages, in the order of the game's language list (their folder names)."""
LANGUAGES = ["English", "Spanish", "German", "Portuguese", "French", "Italian", "Polish", "Dutch",
             "Hungarian", "Czech", "Arabic", "Japanese", "Korean", "Hindi", "Russian", "Thai",
             "Vietnamese"]
