; An interrupt routine without a power-up routine: the reset code jumps to start, over
; the interrupt entry that the linker places after it.
	processor	CHIP
	psect	intentry,class=CODE,delta=2
	retfie
	end
