#error in other
